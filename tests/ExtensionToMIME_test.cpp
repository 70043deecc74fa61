/*
 * Checks the look-up of a content type by file extension, which ignores letter case and falls back
 * to application/octet-stream.
 */
#include "service/ExtensionToMIME.h"

#include <gtest/gtest.h>

TEST(ExtensionToMIME, KnowsTheStaticFileTypesInAnyLetterCase)
{
    // The last rows pin the fallback: json is not among the known types, an empty extension is
    // accepted, and "htm " with its trailing space is not trimmed to htm.
    const struct {
        const char *extension;
        const char *type;
    } cases[] = {
        {"css", "text/css"},          {"GIF", "image/gif"},          {"Htm", "text/html"},
        {"html", "text/html"},        {"ico", "image/vnd.microsoft.icon"}, {"jpg", "image/jpeg"},
        {"JPEG", "image/jpeg"},       {"js", "application/javascript"}, {"jse", "application/javascript"},
        {"png", "image/png"},         {"rtf", "application/rtf"},    {"tif", "image/tiff"},
        {"tiff", "image/tiff"},       {"txt", "text/plain"},         {"vbs", "application/vbscript"},
        {"vbe", "application/vbscript"}, {"xml", "text/xml"},        {"xsd", "text/xml"},
        {"zip", "application/zip"},   {"json", "application/octet-stream"},
        {"", "application/octet-stream"}, {"htm ", "application/octet-stream"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.extension);
        EXPECT_EQ(ExtensionToMIME(QString::fromLatin1(row.extension)).toStdString(), row.type);
    }
}
