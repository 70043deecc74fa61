#pragma once

#include "tests/support/Fastest.h"
#include "tests/support/TestPictures.h"

#include <QByteArray>
#include <QImage>
#include <gtest/gtest.h>

#include <cstdio>

// A document that prints a camera's photo stays quick: beside what the machine cannot save,
// the same document with a thumbnail and one reading of the photo, each round timing both
// in turn so that whatever else the machine runs slows them alike. The photo took 6 s when
// it went in as its pixels.
class CameraPhotoTimes {
public:
    const QByteArray photo = TestPictures::encoded(TestPictures::cameraPhoto({4000, 2650}), "JPEG");
    const QByteArray thumbnail = TestPictures::encoded(TestPictures::cameraPhoto({400, 265}), "JPEG");

    // givenPhoto(bytes) stores a photo (and clears what was printed); print() prints the document.
    template <typename Given, typename Print>
    void round(Given &&givenPhoto, Print &&print)
    {
        givenPhoto(thumbnail);
        beside_.time([&] {
            print();
            (void)QImage::fromData(photo);
        });
        givenPhoto(photo);
        withPhoto_.time(print);
    }

    void expectQuick() const
    {
        std::printf("with the camera's photo %lld ms; with a thumbnail, and the photo read once, %lld ms\n",
                    withPhoto_.msecs(), beside_.msecs());
        EXPECT_LT(withPhoto_.msecs(), 4 * beside_.msecs());
    }

private:
    Fastest withPhoto_;
    Fastest beside_;
};
