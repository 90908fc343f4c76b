// Tests of the older beam reinforcement file: an ARMVIGAS.DAT built byte by
// byte (big-endian sectors) with one frame of three spans, read span by
// span; the section kinds, the erection byte, the stirrup deductions, the
// versions, the node codes, skin bars and the key; and the damaged files
// refused with one report.
#include "favl.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "etiqvig.h"
#include "etv.h"
#include "obra.h"
#include "opccalc.h"
#include "prueba_informes.h"

namespace {

// One group (0 from version 10, 1 before), one frame of three spans: the
// header, the group's four table sectors, then the frame at sector 6 and
// its spans at 7, 8 and 9.
class Armvigas : public PruebaCatalogo {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the beam options and torn down after them, so TearDown
        // mirrors this order.
        PruebaCatalogo::SetUp();
        // These two are in metres while the beam sizes are in centimetres. The "tipo 7 bovedilla"
        // case rests on them: total width 20 + 2 x 25 = 70 and flange depth 30 - 20 = 10.
        opc_.ancho_bovedilla_rebajada = 0.25;
        opc_.altura_bovedilla_rebajada = 0.20;
        opc_.recubrimiento[2] = 3;   // side cover, cm
        // The global borrows the fixture's member, so TearDown has to clear it before the fixture
        // object is destroyed.
        vdefObra.datosRes.opcVigas = &opc_;
    }
    void TearDown() override
    {
        // Closes whatever a test left open, such as the second file of CuentasYLimites or one
        // abandoned by a failed ASSERT. It also runs after tests that have already closed theirs.
        favl_cierra_fichero();
        vdefObra.datosRes.opcVigas = nullptr;
        PruebaCatalogo::TearDown();
    }
    // Sector and offset both count from 1, so sector 7, offset 1 is index 6 x 256 + 0 = 1536. The
    // high byte goes first: 500 is stored as 0x01, 0xF4. Nothing checks the bounds, so the string
    // must already reach that sector. Values above 32767, such as the key 44340, keep their 16
    // bits.
    static void pon16(std::string &s, int sector, int offset, int v)
    {
        s[(size_t)((sector - 1) * 256 + offset - 1)] = (char)((v >> 8) & 0xFF);
        s[(size_t)((sector - 1) * 256 + offset)] = (char)(v & 0xFF);
    }
    // Same 1-based addressing for one byte; a negative value is stored in two's complement, so -1
    // becomes 0xFF.
    static void pon8(std::string &s, int sector, int offset, int v) { s[(size_t)((sector - 1) * 256 + offset - 1)] = (char)v; }
    static std::string fichero(int version)
    {
        std::string s(256 * 9, '\0');
        // The version decides what the reader takes from a span. The cases expect the names at 213
        // from version 5, the length at 224 from version 9, and the foundation byte at 226 and
        // group 0 from version 10.
        pon16(s, 1, 1, version);
        pon16(s, 1, 3, 1);
        pon16(s, 2, 1, 1);   // one frame
        pon8(s, 2, 3, 3);    // of three spans
        pon8(s, 6, 1, 3);
        // Three spans need four nodes. Each node takes 8 bytes from offset 25: three of name, one
        // byte, then two 16-bit sizes, so node 1 starts at 33 and its first size is at 37.
        const char *nombres[] = {"N1 ", "N2 ", "N3 ", "N4 "};
        for (int k = 0; k < 4; k++) {
            for (int i = 0; i < 3; i++) pon8(s, 6, 25 + 8 * k + i, nombres[k][i]);
            pon8(s, 6, 28 + 8 * k, 8);
        }
        pon16(s, 6, 29, 0);    // node 0: first size 0, second 40
        pon16(s, 6, 31, 40);
        pon16(s, 6, 37, 10);   // node 1: first size 10
        // Signed node codes, one byte per node. Node 3, at 227, stays 0 unless a case sets it. At
        // the end of a span that is not the last, 1 is expected back as 3 and -1 as -3.
        pon8(s, 6, 224, 2);
        pon8(s, 6, 225, 1);
        pon8(s, 6, 226, -1);
        for (int v = 0; v < 3; v++) {
            pon16(s, 7 + v, 1, 500);
            pon8(s, 7 + v, 4, 5);
            // Start and end node, as indexes from 0 into the frame's node table; consecutive spans
            // share a node.
            pon8(s, 7 + v, 6, v);
            pon8(s, 7 + v, 7, v + 1);
            // Stored keys are offset by 32000 and scaled by ten, so this one means key 0, and
            // 44340 gives (44340 - 32000) / 10 = 1234. That value only fits if the word is read as
            // unsigned.
            pon16(s, 7 + v, 148, 32000);
        }
        return s;
    }
    void escribe(const std::string &s) { UnidadPrueba::escribe(unidad.en("ARMVIGAS.DAT"), s); }
    // Span v (1..3) of the file s read into a cleared record.
    int vano(const std::string &s, int v, etv_tramo_t &e, favl_vano_t &x)
    {
        escribe(s);
        e = etv_tramo_t{};
        x = favl_vano_t{};
        if (favl_abre_ruta("\\ARMVIGAS.DAT") != 1) return -1;
        const int16_t grupo = fav_version_grupo(s);
        const int r = favl_lee_vano((int16_t)v, 1, grupo, &e, v == 3, &x);
        favl_cierra_fichero();
        return r;
    }
    // Takes the version from the first two bytes of the image, so the group asked for always
    // matches the file that the case built.
    static int16_t fav_version_grupo(const std::string &s) { return ((uint8_t)s[0] << 8 | (uint8_t)s[1]) >= 10 ? 0 : 1; }
    // The reports f left in the message log of a test run.
    std::vector<std::string> informes(const std::function<void()> &f)
    {
        unidad.pon("VELKTEST", "1");
        // The old log is removed first so that the reports found afterwards come from f alone.
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
        f();
        unidad.quita("VELKTEST");
        const std::string log = UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
        std::vector<std::string> r;
        const std::string marca = "Fichero de armado de vigas";
        // Each report runs from the marker to the end of its line. If the last line has no
        // newline, the length becomes very large and substr stops at the end of the text.
        for (size_t i = log.find(marca); i != std::string::npos; i = log.find(marca, i + 1))
            r.push_back(log.substr(i, log.find('\n', i) - i));
        return r;
    }

    opcVigas_t opc_{};
};

TEST_F(Armvigas, CasosDelVano)
{
    struct Caso {
        const char *nombre;
        int version, vano;
        std::function<void(std::string &)> pon;
        std::function<void(const etv_tramo_t &, const favl_vano_t &)> mira;
    };
    // Each case changes a few bytes of the valid base file, then checks the fields they affect.
    // Span v lives in sector 6 + v, so a case for span 2 mostly writes to sector 8.
    const std::vector<Caso> casos = {
        {"alas de tipo 6", 10, 1, [](std::string &s) { pon8(s, 7, 4, 6); pon8(s, 7, 120, 30); pon8(s, 7, 121, 40);
                                                        pon8(s, 7, 122, 20); pon8(s, 7, 124, 10); },
         [](const etv_tramo_t &e, const favl_vano_t &) { EXPECT_EQ(e.ancho, 30); EXPECT_EQ(e.alto, 50);
                                                          // The height is 40 + 10 = 50 and the total width 30
                                                          // + 20 = 50.
                                                          EXPECT_EQ(e.anchoTotal, 50); EXPECT_EQ(e.altoAlas, 10); }},
        {"tipo 6 byte 125", 10, 1, [](std::string &s) { pon8(s, 7, 4, 6); pon8(s, 7, 120, 30); pon8(s, 7, 121, 40);
                                                         // Byte 125 counts as the high half of the flange
                                                         // depth, low byte first, unlike the big-endian words
                                                         // elsewhere: 40 + 10 + 256 = 306.
                                                         pon8(s, 7, 122, 20); pon8(s, 7, 124, 10); pon8(s, 7, 125, 1); },
         [](const etv_tramo_t &e, const favl_vano_t &) { EXPECT_EQ(e.alto, 306); }},
        {"tipo 7 bovedilla", 10, 1, [](std::string &s) { pon8(s, 7, 4, 7); pon8(s, 7, 120, 20); pon8(s, 7, 121, 30);
                                                          pon8(s, 7, 122, 2); pon8(s, 7, 85, 3); },
         [](const etv_tramo_t &e, const favl_vano_t &) { EXPECT_EQ(e.anchoTotal, 70); EXPECT_EQ(e.altoAlas, 10);
                                                          EXPECT_EQ(e.celosias[0].numero, 3); }},
        {"tipo 7 sin bovedilla", 10, 1, [](std::string &s) { pon8(s, 7, 4, 7); pon8(s, 7, 121, 30); },
         [](const etv_tramo_t &e, const favl_vano_t &) { EXPECT_EQ(e.anchoTotal, 0); EXPECT_EQ(e.alto, 30); }},
        {"montaje 194", 10, 1, [](std::string &s) { pon8(s, 7, 56, 194); pon16(s, 7, 98, 11); pon16(s, 7, 100, 13); },
         [](const etv_tramo_t &e, const favl_vano_t &) { EXPECT_EQ(e.montajeNumero, 2); EXPECT_EQ(e.montajeDentroIzq, 11);
                                                          // 194 is 128 + 64 + 2. The low bits give the number
                                                          // of bars, 64 makes the left value an inside length
                                                          // read from the word at 98, and 128 does the same on
                                                          // the right with the word at 100. Without its flag a
                                                          // side is read as the single byte at 99 or 101 and
                                                          // negated, as the cases 66 and 130 show.
                                                          EXPECT_EQ(e.montajeDentroDer, 13); EXPECT_EQ(e.montajeIzq, 0); }},
        {"montaje 66", 10, 1, [](std::string &s) { pon8(s, 7, 56, 66); pon16(s, 7, 98, 11); pon8(s, 7, 101, 9); },
         [](const etv_tramo_t &e, const favl_vano_t &) { EXPECT_EQ(e.montajeDentroIzq, 11); EXPECT_EQ(e.montajeDer, -9); }},
        {"montaje 130", 10, 1, [](std::string &s) { pon8(s, 7, 56, 130); pon8(s, 7, 99, 12); pon16(s, 7, 100, 7); },
         [](const etv_tramo_t &e, const favl_vano_t &) { EXPECT_EQ(e.montajeIzq, -12); EXPECT_EQ(e.montajeDentroDer, 7); }},
        {"montaje 128", 10, 1, [](std::string &s) { pon8(s, 7, 56, 128); pon16(s, 7, 100, 7); },
         [](const etv_tramo_t &e, const favl_vano_t &) { EXPECT_EQ(e.montajeNumero, 0); EXPECT_EQ(e.montajeDentroDer, 7); }},
        {"montaje 192", 10, 1, [](std::string &s) { pon8(s, 7, 56, 192); pon16(s, 7, 98, 5); },
         [](const etv_tramo_t &e, const favl_vano_t &) { EXPECT_EQ(e.montajeNumero, 0); EXPECT_EQ(e.montajeDentroIzq, 5); }},
        {"descuento 255", 10, 2, [](std::string &s) { pon8(s, 8, 142, 255); pon8(s, 8, 140, 5);
                                                       pon8(s, 8, 68, 4); pon16(s, 8, 71, 100);
                                                       pon8(s, 8, 73, 4); pon16(s, 8, 76, 100); },
         // node 1 of first size 10: dO = 5 - 10 - 5 = -10
         [](const etv_tramo_t &e, const favl_vano_t &) { EXPECT_EQ(e.estriboIzq.longitud, 110);
                                                          // The negative deduction lengthens the left zone to
                                                          // 100 + 10 = 110, and the centre takes what remains:
                                                          // 510 - 110 - 100 = 300.
                                                          EXPECT_EQ(e.estriboCentro.longitud, 500 + 10 - 110 - 100);
                                                          EXPECT_EQ(e.estriboIzq.num_cercos, 1); EXPECT_EQ(e.noCabe, 0); }},
        {"zona central negativa", 10, 1, [](std::string &s) { pon8(s, 7, 68, 4); pon16(s, 7, 71, 300);
                                                                // The side zones need 600 of the 500 available. The
                                                                // centre is held at 0 instead of -100, and noCabe
                                                                // records that the zones do not fit.
                                                                pon8(s, 7, 73, 4); pon16(s, 7, 76, 300); },
         [](const etv_tramo_t &e, const favl_vano_t &) { EXPECT_EQ(e.estriboCentro.longitud, 0); EXPECT_EQ(e.noCabe, 1); }},
        {"version 4 nombres de nudos", 4, 1, [](std::string &s) { for (int i = 0; i < 5; i++) pon8(s, 7, 213 + i, 'X'); },
         [](const etv_tramo_t &e, const favl_vano_t &) { EXPECT_STREQ(e.refOrg, "N1"); EXPECT_STREQ(e.refExt, "N2"); }},
        {"version 5 nombres propios", 5, 1, [](std::string &s) { const char *t = "P1   P22  ";
                                                                  // Two names of five characters each, padded with
                                                                  // spaces that the reader must strip.
                                                                  for (int i = 0; i < 10; i++) pon8(s, 7, 213 + i, t[i]); },
         [](const etv_tramo_t &e, const favl_vano_t &) { EXPECT_STREQ(e.refOrg, "P1"); EXPECT_STREQ(e.refExt, "P22"); }},
        {"version 8 luz", 8, 1, [](std::string &s) { pon16(s, 7, 224, 480); },
         [](const etv_tramo_t &e, const favl_vano_t &) { EXPECT_EQ(e.luz, 500); }},
        {"version 9 luz sin cimentacion", 9, 1, [](std::string &s) { pon16(s, 7, 224, 480); pon8(s, 7, 226, 1); },
         [](const etv_tramo_t &e, const favl_vano_t &) { EXPECT_EQ(e.luz, 480); EXPECT_EQ(e.esCimentacion, 0); }},
        {"version 10 cimentacion", 10, 1, [](std::string &s) { pon8(s, 7, 226, 1); },
         [](const etv_tramo_t &e, const favl_vano_t &) { EXPECT_EQ(e.esCimentacion, 1); }},
        {"codigos reflejados", 10, 1, [](std::string &) {},
         [](const etv_tramo_t &, const favl_vano_t &x) { EXPECT_EQ(x.cod_nudo_org, 2); EXPECT_EQ(x.cod_nudo_ext, 3); }},
        {"codigo negativo reflejado", 10, 2, [](std::string &) {},
         [](const etv_tramo_t &, const favl_vano_t &x) { EXPECT_EQ(x.cod_nudo_ext, -3); }},
        {"ultimo sin reflejar", 10, 3, [](std::string &s) { pon8(s, 6, 227, 1); },
         [](const etv_tramo_t &, const favl_vano_t &x) { EXPECT_EQ(x.cod_nudo_ext, 1); }},
        {"piel", 10, 1, [](std::string &s) { pon8(s, 7, 144, 2); pon8(s, 7, 145, 0x11); },
         // origin: second size 40 - 3 capped at 15; end: 10 - 3
         [](const etv_tramo_t &e, const favl_vano_t &x) { EXPECT_EQ(e.pielPorCara, 2); EXPECT_EQ(e.pielLongitud, 522);
                                                           // Skin bars run past both ends of the span: 500 + 15
                                                           // + 7 = 522. The 3 is the side cover from SetUp, and
                                                           // the origin falls back to the node's second size
                                                           // because its first is 0.
                                                           EXPECT_EQ(x.tipo_piel, 2); }},
        {"clave 44340", 10, 1, [](std::string &s) { pon16(s, 7, 148, 44340); },
         [](const etv_tramo_t &, const favl_vano_t &x) { EXPECT_EQ(x.clave_vano, 1234); }},
        {"clave 31995", 10, 1, [](std::string &s) { pon16(s, 7, 148, 31995); },
         [](const etv_tramo_t &, const favl_vano_t &x) { EXPECT_EQ(x.clave_vano, 0); }},
        {"vecinos", 10, 2, [](std::string &s) { pon8(s, 8, 32 + 8, 2); pon8(s, 8, 44, 3);   // entries 0 and 2
                                                 // The length beyond a support comes from the
                                                 // neighbouring span's own entry on that support.
                                                 // Entries take 4 bytes, with the length 2 bytes in,
                                                 // and are stored from index 2 down to 0. Left entry
                                                 // 0 is therefore at 40 and pairs with span 1's right
                                                 // entry 0 at 52, whose length is at 54.
                                                 pon16(s, 7, 46 + 8, 77); pon16(s, 9, 34, 88); },
         [](const etv_tramo_t &e, const favl_vano_t &) { EXPECT_EQ(e.negPasaIzq[0].numero, 2); EXPECT_EQ(e.negPasaIzqFuera[0], 77);
                                                          // The end spans have no such neighbour. The sector
                                                          // before span 1 is the frame's own, so the 99
                                                          // planted there in the next case must not be taken
                                                          // as a length, and span 3 has no sector after it.
                                                          EXPECT_EQ(e.negPasaDer[2].numero, 3); EXPECT_EQ(e.negPasaDerFuera[2], 88); }},
        {"vecinos en los extremos", 10, 1, [](std::string &s) { pon8(s, 7, 32, 2); pon16(s, 6, 46, 99); },
         [](const etv_tramo_t &e, const favl_vano_t &) { EXPECT_EQ(e.negPasaIzqFuera[2], 0); }},
        {"vecino del ultimo", 10, 3, [](std::string &s) { pon8(s, 9, 44, 2); },
         [](const etv_tramo_t &e, const favl_vano_t &) { EXPECT_EQ(e.negPasaDerFuera[2], 0); }},
        {"familia ajena", 10, 1, [](std::string &s) { pon8(s, 7, 4, 8); pon8(s, 7, 120, 3); pon8(s, 7, 121, 25); },
         [](const etv_tramo_t &e, const favl_vano_t &) { EXPECT_EQ(e.noCabe, 1); EXPECT_EQ(e.alto, 25); }},
    };
    for (const Caso &c : casos) {
        std::string s = fichero(c.version);
        c.pon(s);
        etv_tramo_t e;
        favl_vano_t x;
        // An unreadable file ends the whole table here, since the checks below would then look at
        // meaningless records. The checks in mira let the later cases go on.
        ASSERT_EQ(vano(s, c.vano, e, x), 1) << c.nombre;
        SCOPED_TRACE(c.nombre);
        c.mira(e, x);
    }
}

TEST_F(Armvigas, CuentasYLimites)
{
    escribe(fichero(9));
    ASSERT_EQ(favl_abre_ruta("\\ARMVIGAS.DAT"), 1);
    EXPECT_EQ(favl_num_porticos_grupo(0), 0);   // no group 0 before version 10
    EXPECT_EQ(favl_num_porticos_grupo(1), 1);
    EXPECT_EQ(favl_num_vanos_portico(1, 1), 3);
    etv_tramo_t e{};
    e.luz = 77;
    // A span number outside the frame is refused before the record is written, and a null second
    // record is accepted.
    EXPECT_EQ(favl_lee_vano(24, 1, 1, &e, FALSO, nullptr), 0);
    EXPECT_EQ(e.luz, 77);   // untouched
    favl_cierra_fichero();
    // The file is closed before it is rewritten, and the next open must take the version from the
    // new header: group 0 now exists.
    escribe(fichero(10));
    ASSERT_EQ(favl_abre_ruta("\\ARMVIGAS.DAT"), 1);
    EXPECT_EQ(favl_num_porticos_grupo(0), 1);
    // The first size wins when it is not zero; otherwise the second is used, even if that is zero
    // too.
    EXPECT_EQ(favl_dimension_nudo(0, 40), 40);
    EXPECT_EQ(favl_dimension_nudo(10, 40), 10);
    EXPECT_EQ(favl_dimension_nudo(0, 0), 0);
}

TEST_F(Armvigas, FicherosDanyadosRechazados)
{
    // motivo is the text that the report has to contain besides the file name.
    struct Caso { const char *nombre; std::function<void(std::string &)> pon; const char *motivo; };
    const std::vector<Caso> casos = {
        {"nudo 30", [](std::string &s) { pon8(s, 7, 7, 30); pon8(s, 8, 6, 30); }, "nudo fuera del portico 1"},
        {"cimentacion 2", [](std::string &s) { pon8(s, 7, 226, 2); pon8(s, 8, 226, 2); }, "cimentacion 2"},
        // the next span's sector, read for the bars over the right support, is cut
        {"fichero cortado", [](std::string &s) { pon8(s, 8, 44, 2); s.resize(256 * 8 + 100); }, "termina antes de tiempo"},
    };
    for (const Caso &c : casos) {
        std::string s = fichero(10);
        // The bytes are set before the file is cut, because pon8 writes into the string at its
        // full size.
        c.pon(s);
        escribe(s);
        std::vector<std::string> t = informes([&] {
            // A failed ASSERT leaves only this lambda, so informes still restores the environment
            // and TearDown closes the file.
            ASSERT_EQ(favl_abre_ruta("\\ARMVIGAS.DAT"), 1);
            etv_tramo_t e{};
            // Span 2 is the one whose right support needs sector 9, of which only 100 bytes
            // remain, so the cut file is read at that span both times.
            const int v = std::string(c.nombre) == "fichero cortado" ? 2 : 1;
            EXPECT_EQ(favl_lee_vano((int16_t)v, 1, 0, &e, FALSO, nullptr), 0) << c.nombre;
            // The second read must fail as well. For a bad node or a cut file it adds no report,
            // while a bad foundation byte is reported again for the second span.
            EXPECT_EQ(favl_lee_vano(2, 1, 0, &e, FALSO, nullptr), 0) << c.nombre;
            favl_cierra_fichero();
        });
        const size_t esperados = std::string(c.nombre) == "cimentacion 2" ? 2u : 1u;   // one a span, else one a frame or file
        // An ASSERT, because t[0] is read just below and must exist.
        ASSERT_EQ(t.size(), esperados) << c.nombre;
        EXPECT_NE(t[0].find("ARMVIGAS.DAT"), std::string::npos) << t[0];
        EXPECT_NE(t[0].find(c.motivo), std::string::npos) << t[0];
    }
}

TEST_F(Armvigas, HuecosDeLosCodigosDeEtiquetas)
{
    std::string s = fichero(10);
    const char *t = "P1   P22  ";
    for (int i = 0; i < 10; i++) pon8(s, 7, 213 + i, t[i]);
    // Top entries are also stored in reverse, so entry 0 is at 16: count, code, then a 16-bit
    // length.
    pon8(s, 7, 8 + 8, 3);   // left top entry 0: 3 bars of code 0x11, 150 cm
    pon8(s, 7, 8 + 9, 0x11);
    pon16(s, 7, 8 + 10, 150);
    pon8(s, 7, 68, 4);
    pon16(s, 7, 71, 300);
    pon8(s, 7, 73, 4);
    pon16(s, 7, 76, 300);   // a central zone that does not fit: the error mark
    escribe(s);
    // A copy by value, since registering changes the shared service table; the last line of the
    // test puts it back.
    const etiq_servicios_t antes = *etiq_servicios();
    favl_registra_etiquetas();
    const etiq_servicios_t &e = *etiq_servicios();
    ASSERT_NE(e.farmvigl_abre, nullptr);
    ASSERT_TRUE(e.farmvigl_abre == favl_abre_etiquetas);
    // The services take no file argument: they work on whichever file the module has open.
    ASSERT_EQ(favl_abre_ruta("\\ARMVIGAS.DAT"), 1);
    EXPECT_EQ(e.farmvigl_num_tramos(1, 0), 3);
    etiq_etv_t r{};
    snprintf(r.nombre, sizeof r.nombre, "Grupo 0");
    // The arguments are span, frame and group. The name set beforehand must survive the call,
    // because filling it is left to the caller.
    ASSERT_TRUE(e.farmvigl_etiqueta_tramo(1, 1, 0, &r, FALSO));
    EXPECT_STREQ(r.nombre, "Grupo 0");   // the writer's
    EXPECT_STREQ(r.refOrg, "P1");
    EXPECT_STREQ(r.refExt, "P22");
    EXPECT_EQ(r.negativos[ETIQ_NRI][0].num, 3);
    EXPECT_EQ(r.negativos[ETIQ_NRI][0].longitud, 150);
    // The zones of 300 + 300 do not fit in 500, and that noCabe condition reaches the label as its
    // error mark.
    EXPECT_TRUE(r.error);
    EXPECT_FALSE(e.farmvigl_etiqueta_tramo(24, 1, 0, &r, FALSO));
    e.farmvigl_cierra();
    EXPECT_EQ(e.ilj_diametro_mm(0x00), 0);   // no materials loaded: 0 mm
    etiq_registra_servicios(&antes);
}

}   // namespace
