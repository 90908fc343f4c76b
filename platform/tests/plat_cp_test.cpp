// OEM, ANSI and UTF-8 conversions.
#include "plat_cp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Checks the conversions between the OEM page, the ANSI page and UTF-8, for whole texts and for
// single bytes. The text converters share one signature, so tables can hold them as values and one
// helper calls them all and checks the length they return. Further tests cover round trips,
// cutting at the buffer's end, empty or null input, and the bytes one page lacks.
typedef size_t (*conversion_t)(const char *, char *, size_t);

std::string convierte(conversion_t f, const std::string &s, size_t tam = 256)
{
    // The filler shows a missing terminator: without one, strlen would run on through the '#'
    // characters and differ from the length returned.
    std::string r(tam, '#');
    size_t n = f(s.c_str(), r.data(), tam);
    EXPECT_EQ(n, strlen(r.c_str())) << "length returned differs from the text written";
    return r.substr(0, n);
}

TEST(CodePages, ConvertsTexts)
{
    // What cannot be converted becomes '?'. A well-formed sequence gives one, even at four bytes
    // long, while malformed bytes give one each. A cut sequence loses only its own byte, so the
    // 'b' after it survives. One literal is split before its 'b' because a hex escape would
    // otherwise take that letter in as a digit.
    struct { conversion_t f; const char *nombre; std::string de, a; } casos[] = {
        {plat_oem_a_utf8, "oem>utf8", "Abc 019\t\r\n~", "Abc 019\t\r\n~"},
        {plat_utf8_a_oem, "utf8>oem", "Abc 019\t\r\n~", "Abc 019\t\r\n~"},
        {plat_ansi_a_utf8, "ansi>utf8", "Abc 019\t\r\n~", "Abc 019\t\r\n~"},
        {plat_utf8_a_ansi, "utf8>ansi", "Abc 019\t\r\n~", "Abc 019\t\r\n~"},
        // "Camión años ÑÜç" and box drawing, in each page
        {plat_oem_a_utf8, "oem>utf8", "Cami\xA2n a\xA4os \xA5\x9A\x87",
         "Cami\xC3\xB3n a\xC3\xB1os \xC3\x91\xC3\x9C\xC3\xA7"},
        {plat_oem_a_utf8, "oem>utf8", "\xB3\xC4\xDB\xF8", "\xE2\x94\x82\xE2\x94\x80\xE2\x96\x88\xC2\xB0"},
        {plat_utf8_a_oem, "utf8>oem", "Cami\xC3\xB3n a\xC3\xB1os \xC3\x91\xC3\x9C\xC3\xA7",
         "Cami\xA2n a\xA4os \xA5\x9A\x87"},
        {plat_ansi_a_utf8, "ansi>utf8", "Cami\xF3n \x80 \x93x\x94",
         "Cami\xC3\xB3n \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D"},
        {plat_utf8_a_ansi, "utf8>ansi", "Cami\xC3\xB3n \xE2\x82\xAC", "Cami\xF3n \x80"},
        // what has no place in the target
        {plat_utf8_a_oem, "utf8>oem", "5 \xE2\x82\xAC", "5 ?"},              // euro
        {plat_utf8_a_ansi, "utf8>ansi", "\xE2\x94\x82", "?"},                 // box line
        {plat_ansi_a_utf8, "ansi>utf8", "a\x81" "b\x8D\x8F\x90\x9D", "a?b????"},  // undefined bytes
        {plat_utf8_a_oem, "utf8>oem", "a\xC3" "b", "a?b"},                    // cut sequence
        {plat_utf8_a_oem, "utf8>oem", "\xFF\xC0\xAF", "???"},                 // invalid, overlong
        {plat_utf8_a_oem, "utf8>oem", "\xED\xA0\x80", "???"},                 // surrogate
        {plat_utf8_a_oem, "utf8>oem", "\xF0\x9F\x98\x80!", "?!"},             // outside the BMP
    };
    for (const auto &c : casos)
        EXPECT_EQ(convierte(c.f, c.de), c.a) << c.nombre << " of \"" << c.de << "\"";
}

TEST(CodePages, EveryOemByteSurvivesTheRoundTrip)
{
    std::string todos;
    // Starts at 1, because a zero byte would end the text.
    for (int c = 1; c < 256; c++) todos += static_cast<char>(c);
    // The default buffer of 256 would cut this text: bytes above 127 need two or three bytes each
    // in UTF-8.
    std::string utf8 = convierte(plat_oem_a_utf8, todos, 1024);
    EXPECT_EQ(std::count(utf8.begin(), utf8.end(), '?'), 1);   // only '?' itself
    EXPECT_EQ(convierte(plat_utf8_a_oem, utf8, 1024), todos);

    std::string ansi;                                     // the bytes 1252 defines
    // The five bytes left out have no character in the page. They would turn into '?' and could
    // not come back.
    for (int c = 1; c < 256; c++)
        if (c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D) ansi += static_cast<char>(c);
    EXPECT_EQ(convierte(plat_utf8_a_ansi, convierte(plat_ansi_a_utf8, ansi, 1024), 1024), ansi);
}

TEST(CodePages, CutsAtACharacterBoundary)
{
    const std::string dos_e = "\x82\x82";                 // "éé", 2 UTF-8 bytes each
    // The size counts the terminator. Five bytes hold both letters, four leave three and so only
    // one whole letter, three hold one exactly, and two hold none, since half a letter is never
    // written.
    EXPECT_EQ(convierte(plat_oem_a_utf8, dos_e, 5), "\xC3\xA9\xC3\xA9");
    EXPECT_EQ(convierte(plat_oem_a_utf8, dos_e, 4), "\xC3\xA9");
    EXPECT_EQ(convierte(plat_oem_a_utf8, dos_e, 3), "\xC3\xA9");
    EXPECT_EQ(convierte(plat_oem_a_utf8, dos_e, 2), "");
    // Here the limit applies to the output, one byte per letter: two letters and the terminator
    // fill it, and the 'x' is dropped.
    EXPECT_EQ(convierte(plat_utf8_a_oem, "\xC3\xA9\xC3\xA9x", 3), "\x82\x82");
    EXPECT_EQ(convierte(plat_utf8_a_ansi, "abc", 1), "");

    char b[2] = {'#', '#'};
    EXPECT_EQ(plat_oem_a_utf8("abc", b, 0), 0u);          // tam 0: nothing written
    EXPECT_EQ(b[0], '#');
    EXPECT_EQ(plat_utf8_a_oem(nullptr, b, sizeof b), 0u); // NULL reads as empty
    EXPECT_EQ(b[0], '\0');
}

TEST(CodePages, MapsSingleBytesBetweenThePages)
{
    // Each pair is tested in both directions, so only characters present in both pages belong
    // here.
    struct { unsigned char oem, ansi; } pares[] = {
        {'A', 'A'}, {0x82, 0xE9}, {0xA4, 0xF1}, {0xA5, 0xD1}, {0x9C, 0xA3}, {0xF8, 0xB0}, {0x9F, 0x83},
    };
    for (const auto &p : pares) {
        EXPECT_EQ(plat_oem_a_ansi(p.oem), p.ansi) << int(p.oem);
        EXPECT_EQ(plat_ansi_a_oem(p.ansi), p.oem) << int(p.ansi);
    }
    EXPECT_EQ(plat_ansi_a_oem('|'), '|');                 // the nearest characters stay one-way
    EXPECT_EQ(plat_ansi_a_oem(0x80), '?');                // euro: no place in 850
    EXPECT_EQ(plat_ansi_a_oem(0x81), '?');                // undefined in 1252
}

// What 1252 lacks of 850 goes to the nearest character 1252 has: no OEM
// byte reaches a window as '?'.
TEST(CodePages, OemCharactersAnsiLacksGetTheNearestOne)
{
    // Several OEM bytes share one ANSI character, such as 0xB3 and 0xBA on '|', so these pairs are
    // checked in one direction only.
    struct { unsigned char oem, ansi; } pares[] = {
        {0xB3, '|'}, {0xBA, '|'}, {0xC4, 0x97}, {0xCD, 0x97}, {0xDA, '+'}, {0xC5, '+'}, {0xBC, '+'},
        {0xB0, '#'}, {0xDB, '#'}, {0xFE, '#'}, {0xD5, 'i'}, {0xF2, '_'},
    };
    for (const auto &p : pares) EXPECT_EQ(plat_oem_a_ansi(p.oem), p.ansi) << int(p.oem);
    // The counter is an int because an unsigned char would wrap from 0xFF to 0 and the loop would
    // never end.
    for (int b = 0x80; b <= 0xFF; b++) EXPECT_NE(plat_oem_a_ansi((unsigned char)b), '?') << b;
}

}  // namespace
