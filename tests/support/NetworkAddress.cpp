/*
 * Finds the address the system would send from, by connecting a datagram socket towards an outside
 * address and reading back the local end the route gave it.
 */
#include "tests/support/NetworkAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

QString workstationNetworkAddress()
{
    // Connecting a datagram socket sends nothing; it only chooses the route.
    const int probe = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in somewhere{};
    somewhere.sin_family = AF_INET;
    somewhere.sin_port = htons(9);
    ::inet_pton(AF_INET, "192.0.2.1", &somewhere.sin_addr);
    sockaddr_in mine{};
    socklen_t length = sizeof mine;
    QString address;
    if (::connect(probe, reinterpret_cast<const sockaddr *>(&somewhere), sizeof somewhere) == 0
        && ::getsockname(probe, reinterpret_cast<sockaddr *>(&mine), &length) == 0
        && (ntohl(mine.sin_addr.s_addr) >> 24) != 127) {
        char text[INET_ADDRSTRLEN] = {};
        address = QString::fromLatin1(::inet_ntop(AF_INET, &mine.sin_addr, text, sizeof text));
    }
    ::close(probe);
    return address;
}
