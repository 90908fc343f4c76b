// Tests of the column options: golden text of the defaults of codes 1 and
// 5, old versions read back, limits, a newer file left unread, the binary
// form and the replacement of the option file.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cajas_obra.h"
#include "fichero_prueba.h"
#include "opccalc.h"
#include "prueba_informes.h"
#include "prueba_obra.h"
#include "velkdir.h"
#include "velkstr.h"

namespace {

// The expected bytes of a whole option file of version 7, with CRLF row ends and a tab before each
// label. The other tests build their files from it by replacing text, so a change to a label or to
// the number of decimals here also affects the searches they make.
const char *const GOLDEN_1 =
    "7\t; version\r\n"
    "0.300000\t;coeficiente de empotramiento en la ultima planta\r\n"
    "2.000000\t;coeficiente de rigidez axil\r\n"
    "0.160000\t;coeficiente de rigidez torsion\r\n"
    "con_deformacion_a_cortante\r\n"
    "colocar_estribos_en_forjado\r\n"
    "no_colocar_refuerzo_de_estribos_en_cabeza\r\n"
    "0.500000, 0.100000\t;longitud y separacion refuerzo en cabeza\r\n"
    "no_colocar_refuerzo_de_estribos_en_pie\r\n"
    "0.500000, 0.100000\t;longitud y separacion refuerzo en pie\r\n"
    "no_dividir_armado_a_nivel_de_plantas\r\n"
    "8.000000\t;longitud maxima para unir\r\n"
    "4.000000\t;longitud para unir tramos con conexion\r\n"
    "2.000000\t;recubrimiento geometrico estribos\r\n"
    "1\t; continuidad area\r\n"
    "1\t; continuidad diametro barras esquinas\r\n"
    "0\t; continuidad numero barras caras\r\n"
    "0\t; continuidad diametro barras caras\r\n"
    "0.000000\t; Porcentaje de diferencia para armadura no simetrica\r\n"
    "0.900000\t; Porcentaje de area debe cumplir armado2d\r\n"
    "dimensionar_desde_el_primer_perfil\r\n"
    "colocar_el_perfil_necesario_como_perfil_de_calculo\r\n"
    "no_cortar_esperas_en_ultimo_tramo\r\n"
    "reducir_longitud_de_anclaje_en_ultima_planta\r\n"
    "no_reducir_longitud_de_anclaje_en_resto_plantas\r\n"
    "2\t; rayado pilar nace\r\n"
    "0\t; rayado pilar continua\r\n"
    "0\t; rayado pilar muere\r\n"
    "0.400000\t; rel. max. delta h para transicion\r\n"
    "0.050000\t; redondeo longitud barras (metros)\r\n";

// Opens the file in binary mode so that the CRLF row ends reach the comparison unchanged. The
// character is held in an int, which keeps EOF distinct from a 0xFF byte. The path returned by
// opccalc_nombre_opcpil is released here with cad_libera.
std::string fichero_de(int norma)
{
    char *r = opccalc_nombre_opcpil(norma);
    FILE *f = lc_fopen(r, "rb", "prueba", __LINE__);
    std::string s;
    int c;
    while ((c = fgetc(f)) != EOF) s.push_back((char)c);
    lc_fclose(f);
    cad_libera(r);
    return s;
}

void escribe_de(int norma, const std::string &s)
{
    char *r = opccalc_nombre_opcpil(norma);
    // The directories come first, because a test may write an option file before the code under
    // test has saved one.
    vdir_crea_directorios_de_fichero(r);
    prueba_escribe(r, s);
    cad_libera(r);
}

}   // namespace

class Opccalc : public PruebaCajas {};

TEST_F(Opccalc, TextoExactoDeLasNormas1Y5)
{
    opcPil_t *o = opccalc_lee_opcpil(1);   // no file: defaults
    opccalc_graba_opcpil(1, o);
    EXPECT_EQ(fichero_de(1), GOLDEN_1);
    opccalc_libera_opcpil(o);

    o = opccalc_lee_opcpil(5);
    opccalc_graba_opcpil(5, o);
    std::string g5 = GOLDEN_1;
    // Replaces the first match only. ASSERT_NE needs a function that returns void, and on failure
    // it leaves just this lambda, so the test goes on with g5 unreplaced.
    auto cambia = [&](const std::string &a, const std::string &b) {
        const size_t i = g5.find(a);
        ASSERT_NE(i, std::string::npos) << a;
        g5.replace(i, a.size(), b);
    };
    // The leading row end ties the match to the start of a row.
    cambia("\r\ncolocar_estribos_en_forjado", "\r\nno_colocar_estribos_en_forjado");
    // The label is part of the search because the axial stiffness row also starts with 2.000000
    // and comes earlier.
    cambia("2.000000\t;recubrimiento", "1.500000\t;recubrimiento");
    cambia("2\t; rayado pilar nace\r\n0\t; rayado pilar continua\r\n0\t; rayado pilar muere",
           "0\t; rayado pilar nace\r\n2\t; rayado pilar continua\r\n1\t; rayado pilar muere");
    cambia("0.400000\t; rel.", "0.100000\t; rel.");
    EXPECT_EQ(fichero_de(5), g5);
    opccalc_libera_opcpil(o);
}

TEST_F(Opccalc, VersionCeroDejaLosDemasPorDefecto)
{
    // The rows carry no labels, and the layout is shorter than that of version 7: 9 is followed
    // directly by the stirrup cover 2.5, without the row for joining spans with a connection.
    escribe_de(2, "0\t; version\r\n0.4\r\n3\r\n0.2\r\nsin_deformacion_a_cortante\r\n"
                  "no_colocar_estribos_en_forjado\r\ncolocar_refuerzo_de_estribos_en_cabeza\r\n"
                  "0.6, 0.08\r\nno_colocar_refuerzo_de_estribos_en_pie\r\n0.5, 0.1\r\n"
                  "dividir_armado_a_nivel_de_plantas\r\n9\r\n2.5\r\n"
                  "dimensionar_desde_el_perfil_actual\r\n"
                  "colocar_el_perfil_necesario_como_perfil_de_calculo\r\n");
    opcPil_t *o = opccalc_lee_opcpil(2);
    EXPECT_DOUBLE_EQ(o->coef_empotramiento_ultima_planta, 0.4);
    EXPECT_FALSE(o->con_deformacion_cortante);
    EXPECT_TRUE(o->refuerzo_estribos_cabeza);
    EXPECT_DOUBLE_EQ(o->separacion_refuerzo_cabeza, 0.08);
    EXPECT_DOUBLE_EQ(o->longitud_maxima_unir, 9);
    // Shows that the missing row was skipped by version: read with the layout of version 7, 2.5
    // would have landed in longitud_unir_con_conexion.
    EXPECT_DOUBLE_EQ(o->recubrimiento_geometrico_estribos, 2.5);
    EXPECT_FALSE(o->dimensionar_desde_primer_perfil);
    // Rows of later versions keep their defaults.
    EXPECT_DOUBLE_EQ(o->longitud_unir_con_conexion, 4.0);
    EXPECT_EQ(o->continuidad_area, 1);
    EXPECT_DOUBLE_EQ(o->porcentaje_area_armado2d, 0.9);
    EXPECT_TRUE(o->reducir_anclaje_ultima_planta);
    EXPECT_EQ(o->rayado_nace, RAYADO_2_DIR);
    EXPECT_DOUBLE_EQ(o->redondeo_longitud_barras, 0.05);
    opccalc_libera_opcpil(o);
}

TEST_F(Opccalc, PorcentajeNoSimetricoLimitado)
{
    // Values are clamped on reading to 0..300: 450 becomes 300, -1 becomes 0, and 25 lies inside
    // and is kept.
    for (auto [texto, esperado] : {std::pair{"450.0", 300.0}, std::pair{"-1", 0.0}, std::pair{"25", 25.0}}) {
        std::string g = GOLDEN_1;
        const std::string a = "0.000000\t; Porcentaje de diferencia";
        // The 8 is the length of "0.000000", so the tab and the label stay in place and only the
        // number changes.
        g.replace(g.find(a), 8, texto);
        escribe_de(3, g);
        opcPil_t *o = opccalc_lee_opcpil(3);
        EXPECT_DOUBLE_EQ(o->porcentaje_armado_no_simetrico, esperado) << texto;
        opccalc_libera_opcpil(o);
    }
}

// A newer file is reported and not read: a newer layout would put its
// rows into the wrong fields.  The defaults of the code stand.
TEST_F(Opccalc, FicheroDeVersionPosteriorNoSeLee)
{
    // Version 8 is one above the 7 that is written today. The values 0.9 and 7 stand where the
    // first two coefficients go, and those are the fields compared with a fresh set of defaults
    // below.
    escribe_de(4, "8\t; version\r\n0.9\r\n7\r\n");
    opcPil_t *o = NULL;
    const auto t = prueba_informes([&] { o = opccalc_lee_opcpil(4); });
    // Exactly one report is expected, and the ASSERT also protects the access to t[0].
    ASSERT_EQ(t.size(), 1u);
    EXPECT_THAT(t[0], Informe("version <= Version_actual_Pilares"));
    opcPil_t *d = opccalc_opcpil_defecto(4);
    EXPECT_EQ(o->coef_empotramiento_ultima_planta, d->coef_empotramiento_ultima_planta);
    EXPECT_EQ(o->coef_rigidez_axil, d->coef_rigidez_axil);
    opccalc_libera_opcpil(d);
    opccalc_libera_opcpil(o);
}

TEST_F(Opccalc, FormaBinaria)
{
    opcPil_t *o = opccalc_opcpil_defecto(1);
    o->continuidad_numero_caras = 3;
    o->rayado_muere = 1;
    o->redondeo_longitud_barras = 0.1;
    o->cortar_esperas_ultimo_tramo = CIERTO;
    const char *ruta = "/usr/VELK/BRALDEN/OPCPIL.BIN";
    prueba_graba(ruta, true, [&](FILE *f) { opccalc_serializa_opcpil(o, f, CIERTO, CIERTO); });
    // The target starts from the defaults of code 5, so a field that the reading leaves alone can
    // be told from one that it restores.
    opcPil_t *r = opccalc_opcpil_defecto(5);
    prueba_lee(ruta, true, [&](FILE *f) { opccalc_serializa_opcpil(r, f, FALSO, CIERTO); });
    EXPECT_EQ(r->continuidad_numero_caras, 3);
    EXPECT_EQ(r->rayado_muere, 1);
    // Exact equality is meant: a double in binary form must come back without any rounding.
    EXPECT_EQ(r->redondeo_longitud_barras, 0.1);
    EXPECT_TRUE(r->cortar_esperas_ultimo_tramo);
    EXPECT_TRUE(r->estribos_en_forjado);   // code 1's value, not code 5's
    opccalc_libera_opcpil(r);
    opccalc_libera_opcpil(o);
}

TEST_F(Opccalc, NormaNoValidaSeInforma)
{
    opcPil_t *o = NULL;
    const auto t = prueba_informes([&] { o = opccalc_lee_opcpil(0); });
    ASSERT_FALSE(t.empty());
    EXPECT_THAT(t[0], Informe("(int)norma > 0"));
    opccalc_libera_opcpil(o);
}

// The longest slab bar: the code's slab options give the value shown, an
// accepted answer goes back to the step and into the options, a cancelled
// one leaves them unwritten.
namespace {
std::function<void(qdlog)> s_guion;
bool s_aceptar = true;
int s_eventos = 0;
// Runs on dialog events. The first event runs the script, and event 200 posts OK once, which
// leaves the typed keys time to reach the field. After 20000 events the dialog is ended with 99,
// so one that never closes fails the test instead of hanging it.
int16_t guion_caja(qdlog d, qevt)
{
    ++s_eventos;
    if (s_eventos == 1 && s_guion) s_guion(d);
    if (s_eventos == 200 && s_aceptar) plat_mensaje_publica(d->hdlg, PLAT_WM_COMMAND, PLAT_IDOK, 0);
    if (s_eventos > 20000) dlg_TerminaDlog(99);
    return 1;
}
}   // namespace

class LongitudLosas : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        ventanas_arranca();
        di_PonObservador(guion_caja, nullptr);
    }
    void TearDown() override
    {
        // The script holds references to locals of the test that has just ended, so it is dropped
        // before anything else runs.
        s_guion = nullptr;
        ventanas_para();
        PruebaCajas::TearDown();
    }
};

TEST_F(LongitudLosas, SePideEntreOchoYDoceMetrosYSeGuardaSiSeAcepta)
{
    // 10.237 is stored as 10.24, rounded to two decimals and not to the 0.05 bar step. The lower
    // limit 8 is itself valid. With 13, 7.99 or abc the dialog still ends accepted, but the
    // earlier 9.5 stands.
    struct {
        const char *escrito;   // nullptr: cancelled
        BOOL aceptado;
        double guardado;
    } casos[] = {{"10.237", CIERTO, 10.24}, {"13", CIERTO, 9.5}, {"7.99", CIERTO, 9.5}, {"abc", CIERTO, 9.5},
                 {"8", CIERTO, 8.0},        {nullptr, FALSO, 9.5}};
    for (auto c : casos) {
        SCOPED_TRACE(c.escrito != nullptr ? c.escrito : "(Escape)");
        // Both codes are set again on each pass, so a length saved by one case can't show up in
        // the next.
        prueba_opciones_losas(3, 9.5);
        prueba_opciones_losas(4, 11.0);
        int antes = prueba_grabaciones_opciones_losas();
        std::string campo;
        s_eventos = 0;
        s_aceptar = c.escrito != nullptr;
        s_guion = [&](qdlog d) {
            // The field is read before any key is sent, since typing changes the text that is
            // checked after the call.
            campo = dlg_GetTextoItem(dlg_GetItem(d, 2));
            if (c.escrito != nullptr) plat_entrada_escribe(c.escrito);
            else plat_entrada_tecla(PLAT_VK_ESCAPE);
        };
        EXPECT_EQ(opccalc_pide_longitud_losas(3), c.aceptado);
        // The text may be padded with spaces on the left. If the script never ran, campo is empty
        // and substr throws, which also fails the case.
        EXPECT_EQ(campo.substr(campo.find_first_not_of(' ')), "9.5");
        EXPECT_NEAR(prueba_opciones_losas_guardadas(3).longitud_maxima, c.guardado, 1e-12);
        // Accepting writes once even when the value ends up unchanged, as with 13, while Escape
        // writes nothing.
        EXPECT_EQ(prueba_grabaciones_opciones_losas() - antes, c.aceptado ? 1 : 0);
        EXPECT_EQ(prueba_opciones_losas_guardadas(4).longitud_maxima, 11.0) << "another code's options";
        EXPECT_EQ(prueba_opciones_losas_guardadas(3).redondeo_longitud, 0.05) << "the other options are kept";
    }
}
