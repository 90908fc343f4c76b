// Tests of the plot-file writer: the golden bytes of every encoding, a small
// drawing byte for byte, each record read back with its exact byte count,
// reopening for appending (and refusing damaged files untouched), and the
// values a field cannot hold.
#include "vplf.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "prueba_salidas.h"
#include "vplan_atributos.h"
#include "vplan_plano.h"
#include "vplan_primitivas.h"
#include "vplf_lee.h"
#include "vplrect.h"

namespace {

// The count comes from the encoder because encoded values contain zero bytes: 0.0 encodes as 00 00
// 00, which a string built from the pointer alone would read as empty.
std::string bytes(const uint8_t *b, int n) { return std::string(reinterpret_cast<const char *>(b), size_t(n)); }

// Returns the exact bytes of one coordinate, 3 in the short form or 7 in the long one, so the
// 8-byte buffer holds either.
std::string coordenada(double v)
{
    uint8_t b[8];
    return bytes(b, vplf_codifica_coordenada(v, b));
}

// Returns the bytes of one size, 1 or 3 of them.
std::string tamanyo(double v)
{
    uint8_t b[4];
    // The flag silences the below-resolution warning alone; a size too large or not a number is
    // still reported, as the out-of-range test relies on.
    BOOL mostrado = CIERTO;   // no warning
    return bytes(b, vplf_codifica_tamanyo(v, b, &mostrado));
}

std::string direccion(double v)
{
    uint8_t b[2];
    return bytes(b, vplf_codifica_direccion(v, b));
}

// The same file under two names: the writer and reader calls take the absolute path, while the
// helpers that look at the disk take the relative one, resolved under the test's own root.
const char *const PLANO = "/usr/VELK/PLANOS/OBRA/P.FPL";
const char *const PLANO_LINUX = "usr/VELK/PLANOS/OBRA/P.FPL";

class EscritorPlanos : public PruebaSalidas {};

TEST_F(EscritorPlanos, CodificacionesDeLosValores)
{
    // Coordinates are stored in steps of 0.00001, rounded to the nearest. The short form is 24
    // bits, low byte first, with the sign in the top bit and the magnitude below it: -1 step gives
    // 01 00 80. FF FF FF marks the long form, a 32-bit two's complement number. -83.88607 has a
    // magnitude of 0x7FFFFF, which with its sign bit would be FF FF FF itself, so it has to go
    // long although +83.88607 fits the short form.
    struct { double v; const char *b; } coordenadas[] = {
        {0.0, "00 00 00"},       {-0.00001, "01 00 80"},          {83.88607, "FF FF 7F"},
        {83.88608, "FF FF FF 00 00 80 00"}, {-83.88607, "FF FF FF 01 00 80 FF"},
        {0.000004, "00 00 00"},  {0.000006, "01 00 00"},
    };
    for (auto &c : coordenadas) EXPECT_EQ(coordenada(c.v), hex(c.b)) << c.v;
    // Sizes are in steps of 0.0001. 0.0255 is 255 and fits one byte; 0.0256 is 256, so a 00 marker
    // comes first and then 16 bits, low byte first.
    struct { double v; const char *b; } tamanyos[] = {{0.0255, "FF"}, {0.0256, "00 00 01"}};
    for (auto &t : tamanyos) EXPECT_EQ(tamanyo(t.v), hex(t.b)) << t.v;
    // A cosine or sine is scaled by 32767 into a signed 16-bit number: 0.5 gives 16383.5, rounded
    // up to 0x4000, and -1.0 gives -32767 (01 80), so the two ends are symmetric.
    struct { double v; const char *b; } direcciones[] = {{1.0, "FF 7F"}, {-1.0, "01 80"}, {0.5, "00 40"}};
    for (auto &d : direcciones) EXPECT_EQ(direccion(d.v), hex(d.b)) << d.v;
    // Colours are stored one higher, 7 as 8 and 250 as 251, while 254 goes through unchanged in
    // both directions because it means the layer's own colour.
    EXPECT_EQ(vplf_codifica_color(7), 8);
    EXPECT_EQ(vplf_codifica_color(250), 251);
    EXPECT_EQ(vplf_codifica_color(254), 254);
    EXPECT_EQ(vplf_decodifica_color(251), 250);
    EXPECT_EQ(vplf_decodifica_color(254), 254);
}

TEST_F(EscritorPlanos, TamanyoBajoLaResolucionAvisaUnaVezYGuardaUno)
{
    // A one-byte size of 0 would be taken for the long-form marker, so a size that rounds to 0 is
    // stored as 1. The same flag goes to both calls: the first sets it, and the second stays
    // quiet.
    std::string b1, b2;
    auto cajas = prueba_informes([&] {
        BOOL mostrado = FALSO;
        uint8_t b[4];
        b1 = bytes(b, vplf_codifica_tamanyo(0.00004, b, &mostrado));
        b2 = bytes(b, vplf_codifica_tamanyo(0.00001, b, &mostrado));
    });
    EXPECT_EQ(b1, hex("01"));
    EXPECT_EQ(b2, hex("01"));
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas[0], prueba_aviso(131));
}

TEST_F(EscritorPlanos, AtributosCortosYLargos)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
    vplan_define_capa(s, 3, "C3", 1, 1, 0, 0);
    size_t antes = 0;
    vplan_cierra_salida(s);
    // With no blocks the trailer takes 4 bytes, so antes - 4 is the offset of its FF, where the
    // reopened channel starts writing.
    antes = lee(PLANO_LINUX).size();
    s = vplan_crea_salida_fichero(PLANO, "r+b");
    ASSERT_NE(s, nullptr);
    // With 255 first and 254 in the last four fields, only the layer number carries information,
    // so the record shrinks to 0A 03. Colour 7 in the next call breaks that pattern and forces the
    // full record: code 00 and six bytes, with the colour stored as 08.
    vplan_atributos(s, 255, 3, 254, 254, 254, 254);
    vplan_atributos(s, 255, 3, 254, 7, 254, 254);
    vplan_cierra_salida(s);
    std::string f = lee(PLANO_LINUX);
    EXPECT_EQ(f.substr(antes - 4, 9), hex("0A 03 00 FF 03 FE 08 FE FE"));
}

TEST_F(EscritorPlanos, FicheroVacio)
{
    vplan_cierra_salida(vplan_crea_salida_fpl(PLANO));
    // The smallest plot file: the FF end code, a 16-bit block count of 0 and a highest layer of 0.
    // The offset table between the FF and the count is empty.
    EXPECT_EQ(lee(PLANO_LINUX), hex("FF 00 00 00"));
    // Reopened for reading and closed, it stays as it is.
    vplan_cierra_salida(vplan_crea_salida_fichero(PLANO, "rb"));
    EXPECT_EQ(lee(PLANO_LINUX), hex("FF 00 00 00"));
}

TEST_F(EscritorPlanos, UnDibujoPequenyoByteAByte)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
    // Asking for layer 255 means the next free number, which is 1 in a new file.
    EXPECT_EQ(vplan_define_capa(s, 255, "A", 2, 3, 1, 0), 1);
    EXPECT_EQ(vplan_comienza_bloque(s), 0);
    // The record's length field holds 7D 00 00, that is 125 steps or 0.00125, a value that is not
    // among the arguments: the writer measures the text.
    vplan_texto_con_clave(s, "X", 1.0, 2.0, 1, 0.0025, 0.002, 1.0, 0.0, 0, "K", 0.5, 0.0);
    // 0.000004 would round to 0 and put the end point on the centre (0, 0), leaving the arc
    // without an end direction. The record stores 01 00 00 instead, one step away.
    vplan_arco(s, 0, 0, 1, 0, 0.000004, 0);   // the end point leaves the centre
    vplan_termina_bloque(s);
    vplan_cierra_salida(s);
    // Block offsets count from the start of the file and point at the FD and FE codes. The layer
    // takes bytes 0 to 7, FD is at 8, the keyed text takes 27 bytes from 9 and the arc 19 from 36,
    // so FE falls at 55, or 0x37. The last three bytes are the count, 1, and the highest layer, 1.
    std::string esperado = hex("01 01 41 00 02 04 01 00"                    // layer 1 "A"
                               "FD"                                         // block 0 at 8
                               "0E 58 00 A0 86 01 40 0D 03 01 19 14 FF 7F 00 00 7D 00 00"
                               "4B 00 50 C3 00 00 00 00"                    // key "K", offset (0.5, 0)
                               "06 00 00 00 00 00 00 A0 86 01 00 00 00 01 00 00 00 00 00"
                               "FE"                                         // at 55
                               "FF 08 00 00 00 37 00 00 00 01 00 01");
    EXPECT_EQ(lee(PLANO_LINUX), esperado);
}

// Making a layer current: with its own attributes (254 each) or keeping the
// pen and colour set before it (255 each, the full record).
TEST_F(EscritorPlanos, CapaConSusAtributosOConservandoLosActuales)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
    vplan_define_capa(s, 3, "TRES", 2, 5, 0, 0);
    // Setting one attribute writes a full record in which 255 marks the fields to leave alone, so
    // the pen and the colour come out as two records.
    vplan_pon_pluma(s, 4);
    vplan_pon_color(s, 9);
    // This call keeps the pen and colour already set, so it writes 255 in the fields other than
    // the layer; the next one writes 254 in the last four, which asks for the layer's own values.
    vplan_repone_atributos(s, 3);
    vplan_pon_capa(s, 3);
    vplan_cierra_salida(s);

    FILE *f = fopen(unidad.en(PLANO_LINUX).c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::vector<std::pair<int, std::vector<int>>> registros;
    for (;;) {
        BYTE c = 0, a[6];
        BOOL fin = FALSO;
        // Stops at the FF code, before the trailer, whose bytes are not records and would be
        // misread as codes.
        if (vplf_lee_codigo(f, &c, &fin) != 1 || fin || c == VPLF_FIN) break;
        // The layer definition is read just to move past it: records carry no length, so the next
        // code is found only by reading the whole of this one.
        if (c == VPLF_CAPA) {
            char *t = NULL;
            vplf_lee_capa(f, &a[0], &t, &a[1], &a[2], &a[3], &a[4]);
            prueba_toma(t);
            continue;
        }
        ASSERT_TRUE(c == VPLF_ATRIBUTOS || c == VPLF_SOLO_CAPA) << int(c);
        vplf_lee_atributos(f, c, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]);
        registros.push_back({c, std::vector<int>(a, a + 6)});
    }
    fclose(f);
    using r_t = std::pair<int, std::vector<int>>;
    // The six values come in the order of the arguments of vplan_atributos, with the layer second,
    // the pen third and the colour fourth. For the short record, which holds the layer alone, the
    // reader fills in the 255 and the four 254.
    EXPECT_EQ(registros, (std::vector<r_t>{{VPLF_ATRIBUTOS, {255, 255, 4, 255, 255, 255}},
                                            {VPLF_ATRIBUTOS, {255, 255, 255, 9, 255, 255}},
                                            {VPLF_ATRIBUTOS, {255, 3, 255, 255, 255, 255}},
                                            {VPLF_SOLO_CAPA, {255, 3, 254, 254, 254, 254}}}));
}

TEST_F(EscritorPlanos, CadaRegistroSeLeeConSusBytes)
{
    // The records are read back below in exactly this order. Each reader returns the bytes it
    // consumed after the code, so a wrong count here would also put the next code out of step.
    vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
    vplan_graba_cadena(s, "TITULO");
    vplan_define_capa(s, 255, "CAPA", 2, 5, 1, 3);
    vplan_atributos(s, 9, 1, 3, 4, 2, 1);
    vplan_pon_capa(s, 1);
    vplan_linea(s, 1, 2, 100, -3);   // 100 takes the long form
    vplan_circulo(s, 1, 1, 0.5);
    vplan_circulo_relleno(s, 1, 1, 0.5);
    vplan_arco(s, 0, 0, 1, 0, 0, 1);
    vplan_solido(s, 0, 0, 1, 0, 1, 1, 0, 1, CIERTO);
    vplan_comienza_polilinea(s);
    vplan_vertice(s, 2, 2);
    vplan_termina_polilinea(s);
    vplan_texto_con_longitud(s, "T", 1, 2, 5, 0.03, 0.02, 0.0, 1.0, -1.0);
    vplan_texto_con_clave(s, "U", 1, 2, 3, 0.01, 0.01, 1.0, 0.0, 0, "CLAVE", 0.25, -0.25);
    vplan_graba_total(s, 4, 12.5);
    vplan_cierra_salida(s);

    FILE *f = fopen(unidad.en(PLANO_LINUX).c_str(), "rb");
    ASSERT_NE(f, nullptr);
    BYTE c;
    BOOL fin;
    // Keeps the code in c as well as returning it, because vplf_lee_atributos needs it to tell the
    // full record from the short one.
    auto codigo = [&]() { EXPECT_EQ(vplf_lee_codigo(f, &c, &fin), 1); return c; };
    char *t = NULL, *k = NULL;
    EXPECT_EQ(codigo(), VPLF_CADENA);
    // Six letters and the closing zero.
    EXPECT_EQ(vplf_lee_cadena(f, &t), 7);
    EXPECT_EQ(prueba_toma(t), "TITULO");
    EXPECT_EQ(codigo(), VPLF_CAPA);
    BYTE a[6];
    // The layer number, the name with its zero, and four one-byte attributes. The colour read back
    // is 5 again, as the reader undoes the shift by one.
    EXPECT_EQ(vplf_lee_capa(f, &a[0], &t, &a[1], &a[2], &a[3], &a[4]), 1 + 5 + 4);
    EXPECT_EQ(prueba_toma(t), "CAPA");
    EXPECT_EQ(std::vector<int>(a, a + 5), (std::vector<int>{1, 2, 5, 1, 3}));
    EXPECT_EQ(codigo(), VPLF_ATRIBUTOS);
    EXPECT_EQ(vplf_lee_atributos(f, c, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]), 6);
    EXPECT_EQ(std::vector<int>(a, a + 6), (std::vector<int>{9, 1, 3, 4, 2, 1}));
    EXPECT_EQ(codigo(), VPLF_SOLO_CAPA);
    EXPECT_EQ(vplf_lee_atributos(f, c, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]), 1);
    EXPECT_EQ(std::vector<int>(a, a + 6), (std::vector<int>{255, 1, 254, 254, 254, 254}));
    double v[8];
    EXPECT_EQ(codigo(), VPLF_LINEA);
    // 100 is 10 000 000 steps, above the short form's 8 388 607, so that coordinate takes 7 bytes
    // and the other three take 3.
    EXPECT_EQ(vplf_lee_linea(f, &v[0], &v[1], &v[2], &v[3]), 3 + 3 + 7 + 3);
    EXPECT_EQ(std::vector<double>(v, v + 4), (std::vector<double>{1, 2, 100, -3}));
    EXPECT_EQ(codigo(), VPLF_CIRCULO);
    EXPECT_EQ(vplf_lee_circulo(f, &v[0], &v[1], &v[2]), 9);
    EXPECT_EQ(v[2], 0.5);
    EXPECT_EQ(codigo(), VPLF_CIRCULO_RELLENO);
    EXPECT_EQ(vplf_lee_circulo(f, &v[0], &v[1], &v[2]), 9);
    EXPECT_EQ(codigo(), VPLF_ARCO);
    EXPECT_EQ(vplf_lee_arco(f, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]), 18);
    EXPECT_EQ(v[5], 1.0);
    EXPECT_EQ(codigo(), VPLF_SOLIDO);
    BOOL relleno = FALSO;
    // Four points in the short form make 24 bytes, and the filled flag adds one.
    EXPECT_EQ(vplf_lee_solido(f, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &relleno), 25);
    EXPECT_EQ(relleno, CIERTO);
    EXPECT_EQ(codigo(), VPLF_COMIENZA_POLILINEA);
    // Starting and ending a polyline write a bare code, so the next code follows at once.
    EXPECT_EQ(codigo(), VPLF_VERTICE);
    EXPECT_EQ(vplf_lee_vertice(f, &v[0], &v[1]), 6);
    EXPECT_EQ(codigo(), VPLF_TERMINA_POLILINEA);
    EXPECT_EQ(codigo(), VPLF_TEXTO);
    BYTE just;
    int32_t pos = 0;
    double alto, ancho, co, se, lon;
    long antes = ftell(f);
    // The height 0.03 is 300 steps and needs the 3-byte size, while the width 0.02 is 200 and fits
    // one byte.
    EXPECT_EQ(vplf_lee_texto(f, &t, &v[0], &v[1], &just, &alto, &ancho, &co, &se, &lon, &pos), 2 + 3 + 3 + 1 + 3 + 1 + 2 + 2 + 3);
    // The reader reports where the text's X begins, just after the string and its zero ("T" and
    // 00, 2 bytes). That is the offset vplfile_parchea expects for moving a text.
    EXPECT_EQ(pos, antes + 2);
    EXPECT_EQ(prueba_toma(t), "T");
    EXPECT_EQ(just, 5);
    EXPECT_DOUBLE_EQ(alto, 0.03);
    EXPECT_EQ(lon, -1.0);
    EXPECT_EQ(se, 1.0);
    EXPECT_EQ(codigo(), VPLF_TEXTO_CON_CLAVE);
    double dx, dy;
    // Same layout as a plain text up to the length, then the key with its zero (6 bytes) and the
    // displacement pair (3 + 3).
    EXPECT_EQ(vplf_lee_texto_con_clave(f, &t, &v[0], &v[1], &just, &alto, &ancho, &co, &se, &lon, NULL, &k, &dx, &dy, NULL),
              2 + 3 + 3 + 1 + 1 + 1 + 2 + 2 + 3 + 6 + 3 + 3);
    EXPECT_EQ(prueba_toma(t), "U");
    EXPECT_EQ(prueba_toma(k), "CLAVE");
    EXPECT_EQ(dx, 0.25);
    EXPECT_EQ(dy, -0.25);
    EXPECT_DOUBLE_EQ(lon, 0.005);   // measured with the plot fonts
    EXPECT_EQ(codigo(), VPLF_TOTAL);
    BYTE indice;
    double valor;
    // The index byte and an 8-byte double, so 12.5 comes back without rounding to coordinate
    // steps.
    EXPECT_EQ(vplf_lee_total(f, &indice, &valor), 9);
    EXPECT_EQ(indice, 4);
    EXPECT_EQ(valor, 12.5);
    EXPECT_EQ(codigo(), VPLF_FIN);
    fclose(f);
}

TEST_F(EscritorPlanos, LecturaPorUnCanalDePlano)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
    vplan_linea(s, 1, 2, 3, 4);
    vplan_graba_total(s, 2, 0.5);
    vplan_cierra_salida(s);
    s = vplan_crea_salida_fichero(PLANO, "rb");
    BYTE c = 0;
    // Starts as CIERTO so that the FALSO checked below has to come from the call.
    BOOL error = CIERTO;
    EXPECT_EQ(vplan_lee_codigo(s, &c, &error), 1);
    EXPECT_EQ(error, FALSO);
    EXPECT_EQ(c, VPLF_LINEA);
    double v[4];
    EXPECT_EQ(vplan_lee_linea(s, &v[0], &v[1], &v[2], &v[3]), 12);
    EXPECT_EQ(std::vector<double>(v, v + 4), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(vplan_lee_codigo(s, &c, &error), 1);
    BYTE i;
    double valor;
    EXPECT_EQ(vplan_lee_total(s, &i, &valor), 9);
    EXPECT_EQ(valor, 0.5);
    EXPECT_EQ(vplan_lee_codigo(s, &c, &error), 1);
    EXPECT_EQ(c, VPLF_FIN);
    vplan_cierra_salida(s);
    // The line's code and 12 bytes, the total's code and 9 bytes, and the 4-byte trailer without
    // blocks.
    EXPECT_EQ(lee(PLANO_LINUX).size(), 1u + 12 + 10 + 4);
    // Only plot-file channels are read.
    vplan_salida_t *l = vplan_crea_salida_limites();
    // A limits channel has no plot file behind it: the read gives a result below 1 and two
    // reports.
    EXPECT_EQ(prueba_informes([&] { EXPECT_LT(vplan_lee_linea(l, &v[0], &v[1], &v[2], &v[3]), 1); }).size(), 2u);
    vplan_cierra_salida(l);
}

TEST_F(EscritorPlanos, ReabrirAnyadeUnBloqueTrasLosDos)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
    for (int b = 0; b < 2; b++) {
        // Block numbers start at 0 and are returned when the block is opened.
        EXPECT_EQ(vplan_comienza_bloque(s), b);
        vplan_linea(s, 0, 0, b + 1, 1);
        vplan_termina_bloque(s);
    }
    vplan_define_capa(s, 7, "SIETE", 1, 1, 0, 0);
    vplan_cierra_salida(s);
    std::string antes = lee(PLANO_LINUX);
    // Two blocks take 8 bytes each in the table, and FF, the 16-bit count and the highest layer
    // take 4 more; what is left is the offset of the FF.
    size_t fin_antes = antes.size() - 2 * 8 - 4;
    ASSERT_EQ(uint8_t(antes[fin_antes]), 0xFF);

    s = vplan_crea_salida_fichero(PLANO, "r+b");
    ASSERT_NE(s, nullptr);
    // Reopening recovers the highest layer and the block count from the trailer, so numbering goes
    // on from there: the next free layer is 8 and the next block is 2.
    EXPECT_EQ(s->m_CapaMasAlta, 7);
    EXPECT_EQ(vplan_define_capa(s, 255, "OCHO", 1, 1, 0, 0), 8);
    EXPECT_EQ(vplan_comienza_bloque(s), 2);
    vplan_linea(s, 0, 0, 3, 1);
    vplan_termina_bloque(s);
    vplan_cierra_salida(s);
    std::string despues = lee(PLANO_LINUX);
    // The records before the old FF keep their places, which is what lets the old table entries be
    // carried over unchanged as the first 16 bytes of the new table.
    EXPECT_EQ(despues.substr(0, fin_antes), antes.substr(0, fin_antes));
    EXPECT_EQ(uint8_t(despues[fin_antes]), VPLF_CAPA);   // the new records start at the old FF
    size_t tabla = despues.size() - 3 * 8 - 3;
    EXPECT_EQ(despues.substr(tabla, 16), antes.substr(fin_antes + 1, 16));
    EXPECT_EQ(despues.substr(despues.size() - 3), hex("03 00 08"));
    EXPECT_EQ(uint8_t(despues[tabla - 1]), 0xFF);
}

TEST_F(EscritorPlanos, UnFicheroQueNoSePuedeAbrirSeDiceYElProgramaSigue)
{
    // Each mode on a file it cannot open: a folder that does not exist for
    // the writes, a file that does not exist for the reads.
    struct { const char *ruta, *modo; int texto; } casos[] = {
        {"/usr/VELK/PLANOS/NOEXISTE/P.FPL", "wb", 2465},
        {"/usr/VELK/PLANOS/NOEXISTE/P.FPL", "w+b", 2465},
        {"/usr/VELK/PLANOS/OBRA/FALTA.FPL", "r+b", 2465},
        {"/usr/VELK/PLANOS/OBRA/FALTA.FPL", "rb", 2990},
    };
    for (const auto &c : casos) {
        // A non-null start value shows that the nullptr comes from the call. The same is done in
        // the other tests of a refused open.
        vplan_salida_t *r = reinterpret_cast<vplan_salida_t *>(1);
        // The three modes that can write share message 2465, while plain reading has its own,
        // 2990; both carry the path and the system's reason.
        auto cajas = prueba_informes([&] { r = vplan_crea_salida_fichero(c.ruta, c.modo); });
        EXPECT_EQ(r, nullptr) << c.modo;
        ASSERT_EQ(cajas.size(), 1u) << c.modo;
        EXPECT_EQ(cajas[0], prueba_aviso(c.texto, c.ruta, strerror(ENOENT))) << c.modo;
    }
    // The channel is whole afterwards: the next plot file is written and read back.
    vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
    ASSERT_NE(s, nullptr);
    vplan_comienza_bloque(s);
    vplan_linea(s, 0, 0, 1, 1);
    vplan_termina_bloque(s);
    vplan_cierra_salida(s);
    EXPECT_FALSE(lee(PLANO_LINUX).empty());
}

// A disk that fills while a plot file is written (new, or appended to): the
// close answers FALSO and says so once naming the file, the old file is as
// it was, no temporary is left beside it, and the next file is written whole.
TEST_F(EscritorPlanos, UnDiscoQueSeLlenaAlCerrarDejaElFicheroViejoYElProgramaSigue)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
    ASSERT_NE(s, nullptr);
    vplan_comienza_bloque(s);
    vplan_linea(s, 0, 0, 1, 1);
    vplan_termina_bloque(s);
    ASSERT_TRUE(vplan_cierra_salida(s));
    const std::string viejo = lee(PLANO_LINUX);
    const size_t fin_viejo = viejo.size() - 8 - 4;   // its FF: one block in the table
    ASSERT_EQ(uint8_t(viejo[fin_viejo]), VPLF_FIN);
    for (const char *modo : {"wb", "r+b"}) {
        // Starts as CIERTO, so the test fails if the close is not reached or does not report the
        // failure.
        BOOL cerrado = CIERTO;
        std::vector<std::string> cajas;
        con_disco_lleno(2048, [&] {
            cajas = prueba_informes([&] {
                vplan_salida_t *c = vplan_crea_salida_fichero(PLANO, modo);
                ASSERT_NE(c, nullptr);
                vplan_comienza_bloque(c);
                // The largest value is 39.9, still in the short form, so each line takes 13 bytes
                // and the 400 lines pass the 2048-byte limit well before the close.
                for (int i = 0; i < 400; i++) vplan_linea(c, 0, i * 0.1, 1, i * 0.1);   // 5200 bytes
                vplan_termina_bloque(c);
                cerrado = vplan_cierra_salida(c);
            });
        });
        EXPECT_FALSE(cerrado) << modo;
        ASSERT_EQ(cajas.size(), 1u) << modo;
        EXPECT_EQ(cajas[0], prueba_aviso(2465, PLANO, strerror(EFBIG))) << modo;
        // For "r+b" this matters as much as for "wb": an append that fails must not have
        // overwritten the old trailer, or the earlier blocks could no longer be located.
        EXPECT_EQ(lee(PLANO_LINUX), viejo) << modo;
        EXPECT_EQ(ficheros_en("usr/VELK/PLANOS/OBRA"), std::vector<std::string>{"P.FPL"}) << modo;
    }
    // With room again the append is written: the old block, then the new one.
    s = vplan_crea_salida_fichero(PLANO, "r+b");
    ASSERT_NE(s, nullptr);
    // The number is 1, not 2: the block of the failed append left no trace in the file.
    EXPECT_EQ(vplan_comienza_bloque(s), 1);
    for (int i = 0; i < 400; i++) vplan_linea(s, 0, i * 0.1, 1, i * 0.1);
    vplan_termina_bloque(s);
    EXPECT_TRUE(vplan_cierra_salida(s));
    const std::string nuevo = lee(PLANO_LINUX);
    EXPECT_EQ(nuevo.substr(0, fin_viejo), viejo.substr(0, fin_viejo));
    // The old FF was at 15, so the size is 15 + 1 + 5200 + 1 + 1 + 16 + 3 = 5237.
    EXPECT_EQ(nuevo.size(), fin_viejo + 1 + 400 * 13 + 1 + 1 + 16 + 3u);   // FD, the lines, FE, FF, two blocks
    EXPECT_EQ(ficheros_en("usr/VELK/PLANOS/OBRA"), std::vector<std::string>{"P.FPL"});
}

// A folder where the temporary goes: the write is refused at the open,
// naming the file, and the old file stays.
TEST_F(EscritorPlanos, UnaCarpetaConElNombreDelTemporalNoTocaElFicheroViejo)
{
    escribe(PLANO_LINUX, "VIEJO");
    // The writer puts its data in a sibling file with "$" added to the name. A folder of that name
    // makes the open fail with EISDIR before the real file is touched.
    std::filesystem::create_directories(unidad.en(std::string(PLANO_LINUX) + "$"));
    for (const char *modo : {"wb", "w+b"}) {
        vplan_salida_t *r = reinterpret_cast<vplan_salida_t *>(1);
        auto cajas = prueba_informes([&] { r = vplan_crea_salida_fichero(PLANO, modo); });
        EXPECT_EQ(r, nullptr) << modo;
        ASSERT_EQ(cajas.size(), 1u) << modo;
        EXPECT_EQ(cajas[0], prueba_aviso(2465, PLANO, strerror(EISDIR))) << modo;
        EXPECT_EQ(lee(PLANO_LINUX), "VIEJO") << modo;
    }
}

TEST_F(EscritorPlanos, ReabrirUnFicheroDanyadoNoLoToca)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
    vplan_comienza_bloque(s);
    vplan_linea(s, 0, 0, 1, 1);
    vplan_termina_bloque(s);
    vplan_cierra_salida(s);
    std::string bueno = lee(PLANO_LINUX);
    // The trailer is read backwards from the end of the file, so its fields must be checked before
    // they are used. With the last byte cut, the final three are 00 01 00 and the count reads as
    // 256, far more than the file can hold; a count of 5 would need a 40-byte table in a 27-byte
    // file. Layer 254 is refused because that value is reserved for the layer's own attributes.
    std::string danyados[] = {
        "",                                                    // empty
        hex("FF 00"),                                          // shorter than a trailer
        bueno.substr(0, bueno.size() - 1),                     // trailer cut
        bueno.substr(0, bueno.size() - 3) + hex("05 00 00"),   // more blocks than bytes
        bueno.substr(0, 14) + hex("00") + bueno.substr(15),    // no FF before the table
        bueno.substr(0, bueno.size() - 7) + le32(3) + hex("01 00 00"),   // block end before its start
        bueno.substr(0, bueno.size() - 1) + hex("FE"),         // highest layer 254
    };
    for (const std::string &d : danyados) {
        escribe(PLANO_LINUX, d);
        vplan_salida_t *r = reinterpret_cast<vplan_salida_t *>(1);
        auto cajas = prueba_informes([&] { r = vplan_crea_salida_fichero(PLANO, "r+b"); });
        EXPECT_EQ(r, nullptr);
        EXPECT_EQ(cajas.size(), 1u);
        EXPECT_TRUE(prueba_caja_nombra(0, "P.FPL") || (!cajas.empty() && cajas[0].find("P.FPL") != std::string::npos));
        // A refusal must leave the bytes exactly as they were, even for the empty file.
        EXPECT_EQ(lee(PLANO_LINUX), d);
    }
}

TEST_F(EscritorPlanos, ValoresQueElCampoNoCabeSeInformanYSeAcotan)
{
    // Out-of-range coordinates are cut to 2 147 483 646 steps above and -2 147 483 647 below, in
    // the long form. A NaN, which has no nearest value, is stored as 0.
    struct { double v; const char *b; } coordenadas[] = {
        {1e5, "FF FF FF FE FF FF 7F"},
        {-1e5, "FF FF FF 01 00 00 80"},
        {std::nan(""), "00 00 00"},
    };
    for (auto &c : coordenadas) {
        std::string b;
        EXPECT_EQ(prueba_informes([&] { b = coordenada(c.v); }).size(), 1u) << c.v;
        EXPECT_EQ(b, hex(c.b)) << c.v;
    }
    std::string b;
    // 7.0 is 70 000 steps, beyond 16 bits, so it is cut to 65 535. A NaN size becomes 1 and not 0,
    // as 0 is the long-form marker.
    EXPECT_EQ(prueba_informes([&] { b = tamanyo(7.0); }).size(), 1u);
    EXPECT_EQ(b, hex("00 FF FF"));
    EXPECT_EQ(prueba_informes([&] { b = tamanyo(std::nan("")); }).size(), 1u);
    EXPECT_EQ(b, hex("01"));
    // A cosine or sine beyond 1 is cut to 1, that is 32767, and a NaN becomes 0.
    EXPECT_EQ(prueba_informes([&] { b = direccion(1.5); }).size(), 1u);
    EXPECT_EQ(b, hex("FF 7F"));
    EXPECT_EQ(prueba_informes([&] { b = direccion(std::nan("")); }).size(), 1u);
    EXPECT_EQ(b, hex("00 00"));
    BYTE c = 0;
    // 250 is the highest colour that is shifted. 251 is reported and stored as it is, the same
    // byte that 250 produces.
    auto cajas = prueba_informes([&] { c = vplf_codifica_color(251); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("color != 251"));
    EXPECT_EQ(c, 251);
}

TEST_F(EscritorPlanos, TextoLargoSeCortaA511)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
    std::string largo(600, 'a');
    // The cut is reported once and the record is still written, with the first 511 characters and
    // its closing zero.
    EXPECT_EQ(prueba_informes([&] { vplan_texto_con_longitud(s, largo.c_str(), 0, 0, 1, 0.01, 0.01, 1, 0, 1); }).size(), 1u);
    vplan_cierra_salida(s);
    FILE *f = fopen(unidad.en(PLANO_LINUX).c_str(), "rb");
    BYTE codigo;
    BOOL fin;
    char *t = NULL;
    ASSERT_EQ(vplf_lee_codigo(f, &codigo, &fin), 1);
    // Outputs that are not wanted may be null; the reader still consumes their bytes.
    EXPECT_GT(vplf_lee_texto(f, &t, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL), 0);
    EXPECT_EQ(prueba_toma(t), std::string(511, 'a'));
    fclose(f);
}

TEST_F(EscritorPlanos, CapaDeColorCeroAvisaYGuardaUno)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
    auto cajas = prueba_informes([&] { vplan_define_capa(s, 255, "N", 1, 0, 0, 0); });
    vplan_cierra_salida(s);
    ASSERT_EQ(cajas.size(), 1u);
    // Colour 0 is replaced by 1 before encoding, so the colour byte is 02 after the shift by one.
    EXPECT_EQ(cajas[0], prueba_aviso(1087, 1));
    EXPECT_EQ(lee(PLANO_LINUX).substr(0, 7), hex("01 01 4E 00 01 02 00"));
}

TEST_F(EscritorPlanos, BloquesMalAbiertosOCerrados)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
    // Closing a block when none is open is reported and writes no FE.
    auto cajas = prueba_informes([&] { vplan_termina_bloque(s); });
    EXPECT_EQ(cajas.size(), 1u);
    vplan_comienza_bloque(s);
    // Blocks do not nest. The refused call returns VPLF_MAX_BLOQUES, which no valid block number
    // reaches, and the first block stays open for the close that follows.
    cajas = prueba_informes([&] { EXPECT_EQ(vplan_comienza_bloque(s), VPLF_MAX_BLOQUES); });
    EXPECT_EQ(cajas.size(), 1u);
    vplan_termina_bloque(s);
    vplan_cierra_salida(s);
    EXPECT_EQ(lee(PLANO_LINUX), hex("FD FE FF 00 00 00 00 01 00 00 00 01 00 00"));
    // A block left open is reported and closed with the file.
    s = vplan_crea_salida_fpl(PLANO);
    vplan_comienza_bloque(s);
    // Closing the channel writes the missing FE before the trailer, so the bytes match those of a
    // block closed by hand.
    EXPECT_EQ(prueba_informes([&] { vplan_cierra_salida(s); }).size(), 1u);
    EXPECT_EQ(lee(PLANO_LINUX), hex("FD FE FF 00 00 00 00 01 00 00 00 01 00 00"));
}

TEST_F(EscritorPlanos, ElBloque65535SeRechaza)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
    // The count has 16 bits and 65535 doubles as the refusal value, so valid numbers run from 0 to
    // 65534, which makes 65535 blocks.
    for (uint32_t b = 0; b < VPLF_MAX_BLOQUES; b++) {
        vplf_comienza_bloque(s->vplan_file);
        vplf_termina_bloque(s->vplan_file);
    }
    EXPECT_EQ(s->vplan_file->m_numBloques, 65535);
    uint16_t n = 0;
    auto cajas = prueba_informes([&] { n = vplan_comienza_bloque(s); });
    EXPECT_EQ(n, VPLF_MAX_BLOQUES);
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(s->vplan_file->m_numBloques, 65535);
    vplan_cierra_salida(s);
    std::string f = lee(PLANO_LINUX);
    // An FD and an FE for each block, the FF, 8 table bytes for each block and the last 3 bytes:
    // 655 354 in total. The refused block adds nothing.
    EXPECT_EQ(f.size(), 2u * 65535 + 1 + 8u * 65535 + 3);
    EXPECT_EQ(f.substr(f.size() - 3), hex("FF FF 00"));
}

}  // namespace
