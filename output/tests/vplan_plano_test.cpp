// Tests of plot files drawn on channels: the replay with its layer
// visibility, colours and totals, damaged files that stop it, the copy into
// another plot file with its layers renumbered, extents with a
// transformation, and the expansion of text fields and variables.
#include "vplan_plano.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prueba_dispositivo.h"
#include "prueba_salidas.h"
#include "velkspy.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vplf_lee.h"
#include "vplgen.h"
#include "vplrect.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Each file has two names: the one with the leading slash is given to the channel functions, and
// the _LINUX one, without it, to lee and escribe, which look for the file under the test unit's
// folder.
const char *const PLANO = "/usr/VELK/PLANOS/OBRA/P.FPL";
const char *const PLANO_LINUX = "usr/VELK/PLANOS/OBRA/P.FPL";
const char *const DESTINO = "/usr/VELK/PLANOS/OBRA/D.FPL";
const char *const DESTINO_LINUX = "usr/VELK/PLANOS/OBRA/D.FPL";

class PlanosEnCanales : public PruebaSalidas {
protected:
    // Layers 0 (the file's "CERO") and 3, a line on each.
    void plano_de_dos_capas()
    {
        // The two layers differ on purpose in the sixth argument, 0 for CERO and 1 for TRES:
        // replayed without a list of visible layers, CERO's line is drawn and TRES's is not. The
        // fourth and fifth are pen and colour.
        vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
        vplan_define_capa(s, 0, "CERO", 1, 16, 0, 0);
        vplan_define_capa(s, 3, "TRES", 2, 3, 1, 0);
        vplan_pon_capa(s, 0);
        vplan_linea(s, 0, 0, 1, 0);
        vplan_pon_capa(s, 3);
        vplan_linea(s, 0, 1, 1, 1);
        vplan_cierra_salida(s);
    }
    std::vector<std::string> lineas(const DispositivoPrueba &d)
    {
        std::vector<std::string> r;
        // A match at position 0 is asked for, so "tipo_linea 0", which holds the same word further
        // in, is not taken for a drawn line.
        for (const std::string &l : d.llamadas)
            if (l.rfind("linea", 0) == 0) r.push_back(l);
        return r;
    }
};

// The channel gets a layer 3 of its own before the replay, with the number that the file gives to
// TRES. The replay has to work with the file's layers and then leave the channel's as they were.
TEST_F(PlanosEnCanales, VisibilidadDeCapasYColoresDelFichero)
{
    plano_de_dos_capas();
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre();
    vplan_define_capa(s, 3, "PROPIA", 4, 9, 0, 0);
    // The calls recorded while the channel and its layer were set up are dropped here, so that
    // what is compared below comes from the replay alone.
    d.olvida();
    vplan_dibuja_plano(s, PLANO, 0, 0, NULL, NULL, 0, 0, 0, 1, 0, 1, FALSO, NULL, NULL);
    EXPECT_THAT(lineas(d), ElementsAre("linea 0 0 1 0"));
    EXPECT_THAT(d.llamadas, ::testing::Contains("color 1"));   // colour 16 transformed
    d.olvida();
    // Just layer 3 is in the list, yet two lines are expected: the list shows TRES, hidden in the
    // file, and layer 0 is drawn without being named. The 10 passed as x moves both lines, from
    // 0..1 to 10..11.
    array_t *visibles = arr_Crear(0, elem_U_SHORT, 0);
    arr_AnyadirUShort(visibles, 3);
    vplan_dibuja_plano(s, PLANO, 10, 0, visibles, NULL, 0, 0, 0, 1, 0, 1, FALSO, NULL, NULL);
    EXPECT_THAT(lineas(d), ElementsAre("linea 10 0 11 0", "linea 10 1 11 1"));
    arr_Destruir(visibles);
    // The channel's own layers and colours are back.
    EXPECT_EQ(s->generico->datosCopia, nullptr);
    EXPECT_EQ(s->generico->usar_colores_transformados, FALSO);
    EXPECT_STREQ(capadxf_nombre(dxfarray_capa(s->generico->datosCapa->ArrayCapasDxf, 3)), "PROPIA");
    EXPECT_EQ(s->m_CapaMasAlta, 3);
    // Number 255 asks for the next free layer: the highest in use is 3, so the answer is 4.
    EXPECT_EQ(vplan_define_capa(s, 255, "SIGUIENTE", 1, 1, 0, 0), 4);
    d.olvida();
    vplan_pon_capa(s, 3);
    // Pen 4 and colour 9 are PROPIA's; 2 and 3 here would mean that TRES had stayed in the channel
    // after the replay.
    EXPECT_THAT(d.llamadas, ElementsAre("pluma 4", "color 9", "tipo_linea 0"));
    vplan_cierra_salida(s);
}

TEST_F(PlanosEnCanales, TransformacionYFactorCien)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
    vplan_linea(s, 0, 0, 2, 0);
    vplan_circulo(s, 0, 0, 1);
    vplan_texto_con_longitud(s, "T", 1, 0, 1, 0.01, 0.01, 1, 0, 0.02);
    vplan_cierra_salida(s);
    DispositivoPrueba d;
    vplan_salida_t *p = d.abre();
    d.olvida();
    // Cosine 0, sine 1 and divisor 2 turn a quarter, halve, and then move by (5, 5). The line's
    // end (2, 0) turns to (0, 2), halves to (0, 1) and lands on (5, 6). Radius, text sizes and
    // text length are halved too, and the text direction (1, 0) becomes (0, 1).
    vplan_dibuja_plano(p, PLANO, 5, 5, NULL, NULL, 0, 0, 0, 0, 1, 2, FALSO, NULL, NULL);
    EXPECT_THAT(d.llamadas, ElementsAre("linea 5 5 5 6", "circulo 5 5 0.5 0", "texto 'T' 5 5.5 1 0.005 0.005 0 1 0.01 0"));
    d.olvida();
    // With CIERTO lengths and positions come out a hundred times larger: 2 gives 200, the text
    // height 0.01 gives 1 and its length 0.02 gives 2. The direction (1, 0) is not scaled.
    vplan_dibuja_plano(p, PLANO, 0, 0, NULL, NULL, 0, 0, 0, 1, 0, 1, CIERTO, NULL, NULL);
    EXPECT_THAT(d.llamadas, ElementsAre("linea 0 0 200 0", "circulo 0 0 100 0", "texto 'T' 100 0 1 1 1 1 0 2 0"));
    vplan_cierra_salida(p);
}

TEST_F(PlanosEnCanales, TotalesDeLaRepeticion)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
    // Two records on total 0 must add up, 1.5 + 2.0 = 3.5, and the one on total 3 must stretch the
    // list to four places, with zeros in 1 and 2, which no record names.
    vplan_graba_total(s, 0, 1.5);
    vplan_graba_total(s, 0, 2.0);
    vplan_graba_total(s, 3, 7.0);
    vplan_cierra_salida(s);
    vplan_salida_t *l = vplan_crea_salida_limites();
    totales_t t = {};
    vplan_dibuja_plano(l, PLANO, 0, 0, NULL, &t, 0, 0, 0, 1, 0, 1, FALSO, NULL, NULL);
    ASSERT_EQ(t.numTotales, 4);
    EXPECT_EQ(std::vector<double>(t.totales, t.totales + 4), std::vector<double>({3.5, 0, 0, 7}));
    // The record started empty, so the list was allocated during the replay and it is the caller
    // who releases it.
    mem_free(t.totales);
    // Without a totals record each total is reported and skipped.
    auto cajas = prueba_informes([&] { vplan_dibuja_plano(l, PLANO, 0, 0, NULL, NULL, 0, 0, 0, 1, 0, 1, FALSO, NULL, NULL); });
    // The count is of records, not of different totals: the two on total 0 and the one on total 3
    // make three reports.
    EXPECT_EQ(cajas.size(), 3u);
    vplan_cierra_salida(l);
}

TEST_F(PlanosEnCanales, UnCodigoDesconocidoDetieneLaRepeticion)
{
    plano_de_dos_capas();
    std::string f = lee(PLANO_LINUX);
    size_t linea = f.find(hex("02 00 00 00 00 00 00"));
    ASSERT_NE(linea, std::string::npos);
    // The code of the first line record is overwritten with one that the replay does not know. As
    // no line comes before it, the list of drawn lines must be empty, and TRES's line, further on,
    // is not reached.
    f[linea] = char(0x10);
    escribe(PLANO_LINUX, f);
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre();
    d.olvida();
    auto cajas = prueba_informes([&] { vplan_dibuja_plano(s, PLANO, 0, 0, NULL, NULL, 0, 0, 0, 1, 0, 1, FALSO, NULL, NULL); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_TRUE(lineas(d).empty());
    // Stopping halfway must undo as much as a normal end: the copy data and the transformed
    // colours are put back, or the next drawing on this channel would still use the file's.
    EXPECT_EQ(s->generico->datosCopia, nullptr);
    EXPECT_EQ(s->generico->usar_colores_transformados, FALSO);
    EXPECT_EQ(vplan_num_salidas(), 1);   // the reading channel is gone
    vplan_cierra_salida(s);
}

TEST_F(PlanosEnCanales, LaCopiaDefineLasCapasSeisYSiete)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
    // Asking with 255 on a new channel gives 1 and then 2. In the copy the target already has
    // layer 5, so these become 6 and 7.
    vplan_define_capa(s, 255, "UNO", 1, 1, 0, 0);
    vplan_define_capa(s, 255, "DOS", 2, 2, 0, 0);
    vplan_pon_capa(s, 1);
    vplan_comienza_bloque(s);
    vplan_linea(s, 0, 0, 1, 0);
    vplan_termina_bloque(s);
    vplan_pon_capa(s, 2);
    vplan_texto_con_clave(s, "K", 1, 0, 1, 0.02, 0.02, 1, 0, 0, "C", 1, 0);
    vplan_cierra_salida(s);

    vplan_salida_t *t = vplan_crea_salida_fpl(DESTINO);
    vplan_define_capa(t, 5, "CINCO", 1, 1, 0, 0);
    // The copy is made inside a block opened by the caller, the target's first, number 0. The
    // source has its own block around the line, and that one must not be nested in this.
    EXPECT_EQ(vplan_comienza_bloque(t), 0);
    vplan_copia_plano(t, PLANO, 10, 0, 0, 1, 2);
    vplan_termina_bloque(t);
    vplan_cierra_salida(t);
    std::string d = lee(DESTINO_LINUX);
    // layer 5, FD, layers 6 and 7, attributes 0A 06, the line, 0A 07, the text, FE
    size_t p = 12;   // after 01 05 "CINCO" 00 and the four attributes
    EXPECT_EQ(d.substr(p, 1), hex("FD"));
    EXPECT_EQ(d.substr(p + 1, 3), hex("01 06 55"));
    size_t dos = d.find(hex("01 07 44 4F 53"));
    ASSERT_NE(dos, std::string::npos);
    EXPECT_NE(d.find(hex("0A 06 02")), std::string::npos);
    EXPECT_NE(d.find(hex("0A 07 0E")), std::string::npos);
    EXPECT_EQ(d.find(char(0xFD), p + 1), std::string::npos);   // the source's block codes are left out
    EXPECT_EQ(d.substr(d.size() - 3), hex("01 00 07"));
    // The copied block outlines: line (0,0)-(1,0) turned a quarter, halved, about (10, 0).
    vplan_salida_t *l = vplan_crea_salida_limites();
    // Listing layer 6 alone keeps the text, copied to layer 7, out of the extents, so the box
    // measured is that of the line.
    array_t *visibles = arr_Crear(0, elem_U_SHORT, 0);
    arr_AnyadirUShort(visibles, 6);
    vplan_dibuja_plano(l, DESTINO, 0, 0, visibles, NULL, 0, 0, 0, 1, 0, 1, FALSO, NULL, NULL);
    arr_Destruir(visibles);
    double x0, y0, x1, y1;
    vplan_limites_salida(l, &x0, &y0, &x1, &y1);
    EXPECT_NEAR(x0, 10, 1e-9);
    EXPECT_NEAR(y0, 0, 1e-9);
    EXPECT_NEAR(x1, 10, 1e-9);
    EXPECT_NEAR(y1, 0.5, 1e-9);
    vplan_cierra_salida(l);
}

TEST_F(PlanosEnCanales, ExtensionesConTransformacion)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
    vplan_circulo(s, 0, 0, 1);
    vplan_cierra_salida(s);
    envolvente_t pol;
    mt_envolvente_inicializa(&pol);
    EXPECT_EQ(vplan_limites_plano_transformado(PLANO, 1, 0, NULL, NULL, &pol, 1, 0, NULL, 0, 0, 1, 0, 2), CIERTO);
    // The envelope holds integers in ten-thousandths: radius 1 with divisor 2 is 0.5, that is 5000
    // to each side of the centre.
    EXPECT_EQ(std::vector<int32_t>({pol.xmin, pol.ymin, pol.xmax, pol.ymax}), std::vector<int32_t>({-5000, -5000, 5000, 5000}));
    // The same envelope is filled a second time without being initialized again, and is released
    // once at the end.
    EXPECT_EQ(vplan_limites_plano(PLANO, 1, 0, NULL, NULL, &pol, 0, 0, NULL), CIERTO);
    EXPECT_EQ(pol.numVertices, 4);
    mt_envolvente_libera(&pol);
}

/* ---------------------------------------------------------------- text fields */

TEST_F(PlanosEnCanales, CamposDeTexto)
{
    double valores[3] = {0, 0, 12.5};
    totales_t tot = {3, valores};
    // A field [EnM...] prints total n with the format after the M, so E2 takes valores[2], 12.5. A
    // field [n] prints n plus the increment: [1] with 4 gives 5. A format that is not one plain
    // floating conversion of moderate width and precision is replaced by %g, so that text cannot
    // make the formatting read other arguments.
    struct { const char *texto; int32_t incremento; const char *esperado; } casos[] = {
        {"[E2M%.2f]", 0, "12.50"},
        {"Total [E2M%8.3f] kg", 0, "Total   12.500 kg"},
        {"[1]", 4, "5"},
        {"N[1]-[2]", 10, "N11-12"},
        {"[E2M%s]", 0, "12.5"},          // not a floating conversion: %g
        {"[E2M%n]", 0, "12.5"},
        {"[E2M%9999f]", 0, "12.5"},
        {"[E2M%f%f]", 0, "12.5"},
        {"[E2M%.99f]", 0, "12.5"},
        {"[E2Mx%%y%.1f]", 0, "x%y12.5"},
        {"sin campos", 0, "sin campos"},
        {"[999999999]", 1, "1000000000"},
    };
    for (auto &c : casos) {
        // A negative length asks for the text to be expanded and measured. The test fonts give 0.5
        // per character at height 1, so "12.50" must come back as 2.5.
        double l = -1.0;
        const char *r = vplan_expande_texto(c.texto, 1, 0, NULL, &tot, 0, 1, 1, c.incremento, &l);
        ASSERT_NE(r, nullptr) << c.texto;
        EXPECT_STREQ(r, c.esperado) << c.texto;
        EXPECT_DOUBLE_EQ(l, 0.5 * strlen(c.esperado)) << c.texto;
    }
    // Malformed fields are reported and left as they are.
    struct { const char *texto; const char *esperado; } malos[] = {
        {"[E2]", "[E2]"}, {"[E2M]", "[E2M]"}, {"[1a]", "[1a]"}, {"[E7M%f]", "0.000000"}, {"[1", "[1"},
    };
    // Of these, [E7M%f] is well formed but asks for total 7 of a record of 3: it is reported and
    // printed as 0, while the others stay as written.
    for (auto &m : malos) {
        std::string r;
        auto cajas = prueba_informes([&] {
            double l = -1.0;
            const char *e = vplan_expande_texto(m.texto, 1, 0, NULL, &tot, 0, 1, 1, 0, &l);
            // A null result is turned into a visible word because a std::string cannot be built
            // from a null pointer.
            r = e != nullptr ? e : "<NULL>";
        });
        EXPECT_EQ(cajas.size(), 1u) << m.texto;
        EXPECT_EQ(r, m.esperado) << m.texto;
    }
    // Without totals a total prints 0; a known length leaves the text alone.
    double l = -1.0;
    EXPECT_STREQ(vplan_expande_texto("[E0M%.1f]", 1, 0, NULL, NULL, 0, 1, 1, 0, &l), "0.0");
    l = 3.0;
    EXPECT_STREQ(vplan_expande_texto("[1]", 1, 0, NULL, NULL, 0, 1, 1, 0, &l), "[1]");
    EXPECT_EQ(l, 3.0);
    // Results are bounded.
    std::string largo(500, 'x');
    largo += "[E2M%40.30f]";
    l = -1.0;
    // The 500 letters and a field 40 wide would make 540 characters; the result is cut to 511,
    // which with the final zero fills 512.
    EXPECT_EQ(strlen(vplan_expande_texto(largo.c_str(), 1, 0, NULL, &tot, 0, 1, 1, 0, &l)), 511u);
}

TEST_F(PlanosEnCanales, VariablesDeTexto)
{
    // The record is built with mem_calloc and cad_duplica, piece by piece, because
    // vplan_libera_textos_variables takes it apart at the end of the test.
    texto_var_t tv = {};
    tv.numTotalFamilias = 2;
    tv.numTextos = 3;
    tv.texto = static_cast<char **>(mem_calloc(3, sizeof(char *)));
    tv.texto[0] = cad_duplica("OBRA UNO");
    tv.texto[1] = cad_duplica("PLANTA A");
    tv.texto[2] = cad_duplica("PLANTA B");
    tv.numVariables = 2;
    tv.indiceTexto = static_cast<indice_texto_t *>(mem_calloc(2, sizeof(indice_texto_t)));
    tv.indiceTexto[0].nombre = cad_duplica("OBRA");
    tv.indiceTexto[0].texto = 0;
    tv.indiceTexto[1].nombre = cad_duplica("Planta");
    // A variable by family finds its text in two steps, with families counted from 1: family 2
    // reads texto_familia[1], which is 2, and texto[2] is "PLANTA B".
    tv.indiceTexto[1].por_familia = CIERTO;
    tv.indiceTexto[1].texto_familia = static_cast<int16_t *>(mem_calloc(2, sizeof(int16_t)));
    tv.indiceTexto[1].texto_familia[0] = 1;
    tv.indiceTexto[1].texto_familia[1] = 2;
    // A known length does not stop a variable, as it does a numeric field: the name is matched
    // without regard to case, the text replaced and the length measured again, 8 characters at 0.5
    // giving 4.
    double l = 7.0;
    EXPECT_STREQ(vplan_expande_texto("@obra", 1, 0, &tv, NULL, 0, 1, 1, 0, &l), "OBRA UNO");
    EXPECT_DOUBLE_EQ(l, 4.0);
    EXPECT_STREQ(vplan_expande_texto("@PLANTA", 2, 0, &tv, NULL, 0, 1, 1, 0, &l), "PLANTA B");
    l = 7.0;
    // Family -1 yields the name instead of a text, and the length stays at the 7 it came with.
    EXPECT_STREQ(vplan_expande_texto("@Planta", -1, 0, &tv, NULL, 0, 1, 1, 0, &l), "Planta");
    EXPECT_EQ(l, 7.0);
    // The pointer starts non-null so that the null checked below can come from the call alone.
    const char *r = "x";
    EXPECT_EQ(prueba_informes([&] { r = vplan_expande_texto("@NADA", 1, 0, &tv, NULL, 0, 1, 1, 0, &l); }).size(), 1u);
    EXPECT_EQ(r, nullptr);
    EXPECT_GE(prueba_informes([&] { r = vplan_expande_texto("@PLANTA", 3, 0, &tv, NULL, 0, 1, 1, 0, &l); }).size(), 1u);
    EXPECT_EQ(r, nullptr);

    // Replayed: the variable's text is drawn, measured with the fonts.
    vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
    vplan_texto(s, "@Obra", 0, 0, 1, 1, 1, 1, 0, 0);
    vplan_cierra_salida(s);
    DispositivoPrueba d;
    vplan_salida_t *p = d.abre();
    d.olvida();
    vplan_dibuja_plano(p, PLANO, 0, 0, NULL, NULL, 1, 0, 0, 1, 0, 1, FALSO, NULL, &tv);
    EXPECT_THAT(d.llamadas, ElementsAre("texto 'OBRA UNO' 0 0 1 1 1 1 0 4 0"));
    vplan_cierra_salida(p);
    vplan_libera_textos_variables(&tv);
    EXPECT_EQ(tv.texto, nullptr);
}

// A totals record freed: its list and count gone; an empty one stays
// empty.  The generic device's slots 9 and 10 are called with its data,
// and nothing happens when they are empty.
int s_notificadas[2];
// Adding the device's datum, rather than 1, checks in one number how often a slot was called and
// with which data: 14 is two calls with 7.
void notifica1(void *d) { s_notificadas[0] += *static_cast<int *>(d); }
void notifica2(void *d) { s_notificadas[1] += *static_cast<int *>(d); }
// The device data in these tests is a local variable, so destroying the device must not try to
// free it.
void no_destruye(void **) {}

TEST(Totales, SeLiberanYLasNotificacionesLleganASuRanura)
{
    totales_t t = {3, static_cast<double *>(mem_malloc(3 * sizeof(double)))};
    vplan_libera_totales(&t);
    EXPECT_EQ(t.numTotales, 0);
    EXPECT_EQ(t.totales, nullptr);
    // A second release of the same record must find nothing to free, which holds because the first
    // left the list null and the count 0.
    vplan_libera_totales(&t);
    EXPECT_EQ(t.numTotales, 0);

    int dato = 7;
    vplgen_funciones_t f = {};
    f.guarda_atributos = notifica1;
    f.repone_atributos = notifica2;
    vplgen_t *g = vplgen_crea(&dato, NULL, &f, no_destruye);
    ASSERT_NE(g, nullptr);
    s_notificadas[0] = s_notificadas[1] = 0;
    vplgen_notifica1(g);
    vplgen_notifica2(g);
    vplgen_notifica2(g);
    EXPECT_EQ(s_notificadas[0], 7);
    EXPECT_EQ(s_notificadas[1], 14);
    vplgen_destruye(&g);
    vplgen_t *vacio = vplgen_crea(&dato, NULL, NULL, no_destruye);
    vplgen_notifica1(vacio);   // no slots: nothing
    EXPECT_EQ(s_notificadas[0], 7);
    vplgen_destruye(&vacio);
}

// The channel's notifications: a channel on a generic device reaches its
// device's slots 9 and 10 with the device data; a plot-file channel has no
// generic device: each call is reported and nothing is called.
TEST_F(PlanosEnCanales, LasNotificacionesDelCanalLleganASuDispositivo)
{
    int dato = 5;
    vplgen_funciones_t f = {};
    f.guarda_atributos = notifica1;
    f.repone_atributos = notifica2;
    vplan_salida_t *s = vplan_crea_salida_generica(SALIDA_HDC, &dato, NULL, &f, no_destruye);
    ASSERT_NE(s, nullptr);
    // The counters are shared by the tests of this file, so each test that reads them sets them to
    // 0 first.
    s_notificadas[0] = s_notificadas[1] = 0;
    vplan_notifica1(s);
    vplan_notifica2(s);
    vplan_notifica2(s);
    EXPECT_EQ(s_notificadas[0], 5);
    EXPECT_EQ(s_notificadas[1], 10);
    vplan_destruye_salida(s);
    vplan_salida_t *p = vplan_crea_salida_fpl(PLANO);
    ASSERT_NE(p, nullptr);
    const std::vector<std::string> informes = prueba_informes([&] {
        vplan_notifica1(p);
        vplan_notifica2(p);
    });
    ASSERT_EQ(informes.size(), 2u);
    EXPECT_NE(informes[0].find("(salida->generico) != NULL"), std::string::npos) << informes[0];
    // Still the sums left by the generic channel: the calls on the plot-file channel were reported
    // and added nothing.
    EXPECT_EQ(s_notificadas[0], 5);
    EXPECT_EQ(s_notificadas[1], 10);
    vplan_cierra_salida(p);
}

}  // namespace
