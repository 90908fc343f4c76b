// The drawing of annotations: the segments of dimensions and texts, what
// each kind and part draws on a recording screen, the plot file of a
// plan with its own layers, and a placed detail's own plot file.
#include "csmdib.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "csmdet.h"
#include "plumytam.h"
#include "prueba_dispositivo.h"
#include "prueba_fpl.h"
#include "prueba_salidas.h"
#include "velkdir.h"
#include "velkstr.h"
#include "vfont.h"
#include "vplan_primitivas.h"

namespace {

// Runs the drawing of annotations against a device that records each call as a line of text, and
// judges it by those lines. Every test gets its own recording screen s and its own empty set of
// annotations c; it adds annotations to c, draws one of them or the whole set, and compares the
// start of the recorded lines with what it expects. d.olvida() empties the record between
// drawings, so a check sees only the drawing just made. The plan tests write real plot files
// instead, close them and read them back.
class Dibujo : public PruebaSalidas {
protected:
    DispositivoPrueba d;
    vplan_salida_t *s = nullptr;
    cosmetica_t *c = nullptr;
    void SetUp() override
    {
        PruebaSalidas::SetUp();
        s = d.abre(SALIDA_PANTALLA);
        // Opening the screen may itself be recorded; dropping that leaves each test a log that
        // starts with its own drawing.
        d.olvida();
        c = csm_crea();
    }
    // Undoes SetUp in reverse: the annotations, then the screen, and the base class's environment
    // last.
    void TearDown() override
    {
        csm_libera(c);
        vplan_cierra_salida(s);
        PruebaSalidas::TearDown();
    }
    // Matches by prefix, in recorded order: "linea 0 0.1" finds "linea 0 0.1 0 0.6" whatever
    // follows it. An expectation can so leave out trailing arguments, but a short prefix may also
    // match a longer number.
    std::vector<std::string> llamadas(const std::string &que) const
    {
        std::vector<std::string> r;
        for (const auto &l : d.llamadas)
            if (l.rfind(que, 0) == 0) r.push_back(l);
        return r;
    }
    // Ten significant digits hide the rounding of the last bits, so computed coordinates can be
    // compared as text. A negative zero would still print as "-0" and differ from "0".
    static std::string seg(csm_punto_t a, csm_punto_t b)
    {
        char t[160];
        snprintf(t, sizeof t, "%.10g %.10g %.10g %.10g", a.x, a.y, b.x, b.y);
        return t;
    }
};

TEST_F(Dibujo, LasLineasDeReferenciaDeUnaCotaSalen01DeLosPuntos)
{
    // Parts 1 and 2 are the extension lines at either point, part 3 the dimension line. Each
    // extension line starts 0.1 from its point and ends 0.1 plus the offset away, on the side the
    // offset's sign gives. An offset of 0 takes the positive side and leaves a line of no length
    // at 0.1. The divisor scales it all: at 50, 0.1 becomes 0.002, 0.6 becomes 0.012 and 4 becomes
    // 0.08.
    struct Caso {
        double desplazamiento;
        int32_t div;
        std::string p1, p2, linea;
    } casos[] = {
        {0.5, 1, "0 0.1 0 0.6", "4 0.1 4 0.6", "0 0.6 4 0.6"},
        {-0.5, 1, "0 -0.1 0 -0.6", "4 -0.1 4 -0.6", "0 -0.6 4 -0.6"},
        {0.0, 1, "0 0.1 0 0.1", "4 0.1 4 0.1", "0 0.1 4 0.1"},
        {0.5, 50, "0 0.002 0 0.012", "0.08 0.002 0.08 0.012", "0 0.012 0.08 0.012"},
    };
    for (const Caso &k : casos) {
        csm_punto_t a, b;
        csm_segmento_cota(1, k.div, k.desplazamiento, {0, 0}, {4, 0}, &a, &b);
        EXPECT_EQ(seg(a, b), k.p1) << k.desplazamiento;
        csm_segmento_cota(2, k.div, k.desplazamiento, {0, 0}, {4, 0}, &a, &b);
        EXPECT_EQ(seg(a, b), k.p2) << k.desplazamiento;
        csm_segmento_cota(3, k.div, k.desplazamiento, {0, 0}, {4, 0}, &a, &b);
        EXPECT_EQ(seg(a, b), k.linea) << k.desplazamiento;
    }
    // On a vertical segment the left is -x.
    csm_punto_t a, b;
    csm_segmento_cota(1, 1, 0.5, {0, 0}, {0, 3}, &a, &b);
    EXPECT_EQ(seg(a, b), "-0.1 0 -0.6 0");
}

TEST_F(Dibujo, ElTextoLlevaSuGuiaAlPrincipioOAlFinalYElTicSiEstaEncima)
{
    double h = 0, L = 0;
    plumytam_altura_texto(1, 2, &h);
    vfont_longitud_texto("ABCD", h, 0.8 * h, 0, &L);
    // The cases place their points at fractions of L; with a length of 0 they would fall together
    // and prove nothing.
    ASSERT_GT(L, 0.0);
    // The underline is longer than the text by a margin g at each end, hence L + 0.1.
    const double g = 0.05, fin = L + 2 * g;
    // p1 is the point aimed at, with the text at (0, 0); ax, ay is where its leader must end. L /
    // 4 goes to the start of the underline and 0.9 L to its end. Above the text's own span the
    // leader stops at the text's height h and a tic joins it to the underline; at L + 1, past fin,
    // it comes straight to the underline.
    struct Caso {
        const char *que;
        csm_punto_t p1;
        double ax, ay;
        bool tic;
    } casos[] = {
        {"a la izquierda, debajo", {-1, -1}, 0, 0, false},
        {"a la izquierda, encima", {-1, 1}, 0, 0, false},
        {"cerca del principio, encima", {L / 4, 1}, 0, h, true},
        {"cerca del principio, debajo", {L / 4, -1}, 0, 0, false},
        {"a la derecha, encima y dentro", {L * 0.9, 1}, fin, h, true},
        {"a la derecha, encima y pasado", {L + 1, 1}, fin, 0, false},
        {"a la derecha, debajo", {L + 1, -1}, fin, 0, false},
    };
    for (const Caso &k : casos) {
        csm_punto_t a, b;
        const BOOL tic = csm_segmento_texto(1, 1, "ABCD", 2, k.p1, {0, 0}, &a, &b);
        EXPECT_EQ(tic != FALSO, k.tic) << k.que;
        EXPECT_DOUBLE_EQ(a.x, k.p1.x) << k.que;
        EXPECT_DOUBLE_EQ(b.x, k.ax) << k.que;
        EXPECT_DOUBLE_EQ(b.y, k.ay) << k.que;
        // Part 3, the tic, has its foot on the underline at the leader's end. It is computed in
        // every case, even where part 1 answered that none is needed.
        csm_segmento_texto(3, 1, "ABCD", 2, k.p1, {0, 0}, &a, &b);
        EXPECT_DOUBLE_EQ(a.x, k.ax) << k.que;
        EXPECT_DOUBLE_EQ(a.y, 0.0) << k.que;
        // The underline doesn't depend on where the point is.
        csm_segmento_texto(2, 1, "ABCD", 2, k.p1, {0, 0}, &a, &b);
        EXPECT_EQ(seg(a, b), seg({0, 0}, {fin, 0})) << k.que;
    }
}

TEST_F(Dibujo, CadaTipoYParteDibujaLoSuyo)
{
    csm_entidad_t *linea = csm_anyade_linea({0, 0}, {2, 0}, 2, c);
    csm_entidad_t *arco = csm_anyade_arco({1, 0}, {-1, 0}, {0, 1}, 2, c);
    // The same upper half circle with its ends swapped, so going through (0, 1) runs clockwise.
    // Both must be recorded as the one arc about (0, 0) from (1, 0) to (-1, 0).
    csm_entidad_t *horario = csm_anyade_arco({-1, 0}, {1, 0}, {0, 1}, 2, c);
    // With no value of its own (NULL) the dimension shows its measured length, here 4.
    csm_entidad_t *cota = csm_anyade_acotacion({0, 0}, {4, 0}, 0.5, 2, 2, NULL, 0, 2, 0, c);
    csm_entidad_t *detalle = csm_anyade_detalle({0, 0}, {0, 2}, "/D.fpl", 1, c);
    struct Caso {
        const char *que;
        csm_entidad_t *e;
        // 0 draws the whole annotation without dots. What other numbers select depends on the
        // kind: 4 adds the dots of a line or a detail, while an arc gets its three with 5.
        int16_t parte;
        std::vector<std::string> esperadas;   // calls that must be there, in this order
        size_t circulos;
    } casos[] = {
        {"linea", linea, 0, {"linea 0 0 2 0"}, 0},
        {"linea con sus puntos", linea, 4, {"linea 0 0 2 0", "circulo 0 0", "circulo 2 0"}, 2},
        {"arco antihorario", arco, 0, {"arco 0 0 1 0 -1 0"}, 0},
        {"arco horario", horario, 0, {"arco 0 0 1 0 -1 0"}, 0},
        {"arco y sus tres puntos", arco, 5, {"arco 0 0 1 0 -1 0"}, 3},
        {"cota, lineas de referencia", cota, 1, {"linea 0 0.1 0 0.6"}, 0},
        {"cota entera", cota, 0, {"linea 0 0.1 0 0.6", "linea 4 0.1 4 0.6"}, 0},
        {"marca del detalle", detalle, 2, {"linea -1 0 1 0", "linea 0 -1 0 1"}, 0},
        {"marca y puntos del detalle", detalle, 4, {"linea -1 0 1 0"}, 2},
    };
    for (const Caso &k : casos) {
        d.olvida();
        csm_dibuja_entidad(s, 1, k.e, 3.0, k.parte);
        // i moves on only when a call starts with the next expected text, so it reaches the full
        // count if all appear in that order. Other calls in between are allowed.
        size_t i = 0;
        for (const std::string &l : d.llamadas)
            if (i < k.esperadas.size() && l.rfind(k.esperadas[i], 0) == 0) i++;
        EXPECT_EQ(i, k.esperadas.size()) << k.que << "\n" << d.todas();
        size_t circulos = 0;
        // Unlike the calls above, circles are counted exactly: one dot too many fails the case.
        for (const std::string &l : d.llamadas) circulos += l.rfind("circulo", 0) == 0;
        EXPECT_EQ(circulos, k.circulos) << k.que;
    }
    // The dimension draws its value: the length in metres with 2 decimals.
    d.olvida();
    csm_dibuja_entidad(s, 1, cota, 3.0, 6);
    // The closing quote keeps the two prefixes from matching the same call, so the sum is 1 only
    // if the value is drawn once, in either form.
    EXPECT_EQ(llamadas("texto '4'").size() + llamadas("texto '4.00'").size(), 1u) << d.todas();
    EXPECT_TRUE(llamadas("linea 0 0.1").empty());
}

TEST_F(Dibujo, LasFigurasDegeneradasNoDibujanNada)
{
    // The dimension and the detail have points 0.00001 and 0.00005 apart, not equal, so they test
    // a tolerance. The detail must leave out even its marker.
    csm_entidad_t *casos[] = {
        csm_anyade_acotacion({1, 1}, {1.00001, 1}, 0.5, 2, 2, NULL, 0, 2, 0, c),
        csm_anyade_arco({0, 0}, {2, 0}, {1, 0}, 2, c),          // aligned
        csm_anyade_arco({0, 0}, {0, 0}, {1, 1}, 2, c),          // two ends together
        csm_anyade_detalle({3, 3}, {3, 3.00005}, "/D.fpl", 1, c),
    };
    for (csm_entidad_t *e : casos) {
        d.olvida();
        csm_dibuja_entidad(s, 1, e, 3.0, 0);
        EXPECT_TRUE(llamadas("linea").empty() && llamadas("arco").empty() && llamadas("texto").empty())
            << e->tipo << "\n" << d.todas();
    }
}

TEST_F(Dibujo, ElColorDeLaPantallaSigueAlEstado)
{
    csm_entidad_t *l = csm_anyade_linea({0, 0}, {1, 0}, 2, c);
    // Indexed by estado. The loop that draws starts at 1, so the colour of estado 0 is checked
    // only through csm_color_estado.
    const int colores[] = {254, 12, 11, 7, 14};
    for (int estado = 0; estado <= 4; estado++) EXPECT_EQ(csm_color_estado(estado), colores[estado]);
    for (int estado = 1; estado <= 4; estado++) {
        l->estado = estado;
        d.olvida();
        csm_dibuja_entidad(s, 1, l, 3.0, 0);
        EXPECT_EQ(llamadas("color " + std::to_string(colores[estado])).size(), 1u) << estado << "\n" << d.todas();
    }
    // Deselecting draws it twice and leaves it in estado 0.
    d.olvida();
    // The line arrives here in estado 4, left by the last pass of the loop.
    csm_deselecciona(s, c, 3.0);
    EXPECT_EQ(l->estado, 0);
    EXPECT_EQ(llamadas("linea 0 0 1 0").size(), 2u);
}

TEST_F(Dibujo, CadaPlanoDefineSusCapasYRecibeLasAnotaciones)
{
    csm_anyade_linea({0, 0}, {2, 0}, 2, c);
    csm_anyade_texto_punto({1, 1}, {2, 2}, 2, 2, cad_duplica("Escalera"), c);
    csm_anyade_arco({1, 0}, {-1, 0}, {0, 1}, 3, c);
    csm_anyade_acotacion({0, 0}, {4, 0}, 0.5, 2, 2, NULL, 0, 2, 0, c);
    // The screen draws first: each plot file still defines its own layers.
    int16_t cambios = -1;
    csm_dibuja(s, 1, c, 3.0, &cambios);
    // cambios started at -1, so a 0 shows that csm_dibuja wrote it.
    EXPECT_EQ(cambios, 0);
    for (const char *nombre : {"/usr/VELK/PLANOS/OBRA/A.FPL", "/usr/VELK/PLANOS/OBRA/B.FPL"}) {
        vplan_salida_t *p = vplan_crea_salida_fpl(nombre);
        ASSERT_NE(p, nullptr);
        csm_dibuja(p, 50, c, 3.0, &cambios);
        // The file has to be closed before it is read back, since f.completo asks for a finished
        // one.
        vplan_cierra_salida(p);
        const prueba_fpl_t f = prueba_lee_fpl(nombre);
        EXPECT_TRUE(f.completo) << nombre;
        std::vector<std::string> capas;
        for (const auto &[n, capa] : f.capas) capas.push_back(capa);
        // Comparing the whole list catches a missing, an extra or a misplaced layer. The order is
        // that in which the annotations were added.
        ASSERT_EQ(capas, (std::vector<std::string>{"CSM_LINEA", "CSM_TEXTO_PUNTO", "CSM_ARCO", "CSM_COTA"})) << nombre;
        // Finds a layer's number by its name, -1 if there is none; the numbers are the file's own,
        // so the checks below don't assume them.
        auto numero = [&](const char *capa) {
            for (const auto &[n, c] : f.capas)
                if (c == capa) return n;
            return -1;
        };
        EXPECT_EQ(f.lineas_de(numero("CSM_LINEA")), 1) << nombre;
        EXPECT_EQ(f.lineas_de(numero("CSM_TEXTO_PUNTO")), 2) << nombre;   // leader and underline
        EXPECT_EQ(f.arcos.at(numero("CSM_ARCO")), 1) << nombre;
        EXPECT_GE(f.lineas_de(numero("CSM_COTA")), 2) << nombre;          // extension lines and more
        EXPECT_EQ(f.circulos_de(numero("CSM_LINEA")), 0) << nombre;       // no dots in a plan
        // At least two texts: the note and the dimension's value. The note comes first because it
        // was added before the dimension.
        ASSERT_GE(f.textos.size(), 2u);
        EXPECT_EQ(f.textos[0].texto, "Escalera");
        EXPECT_EQ(f.textos[0].capa, numero("CSM_TEXTO_PUNTO"));
    }
}

// A detail's own plot file, one line from (0, 0) to (1, 0), placed at
// (2, 3) turned a quarter towards (2, 5) at 1:2: on the screen after its
// marker, once its extents are computed; into a plan at 1:50 where the
// screen shows it; an unreadable file's detail shows its marker alone.
TEST_F(Dibujo, UnDetalleDibujaSuFicheroDondeLoColocan)
{
    char ruta[VELK_MAX_PATH], sistema[VELK_MAX_PATH];
    csm_ruta_detalle("/RAYA.FPL", ruta);
    vdir_ruta_sistema(ruta, sistema);
    // The plot file can't be created until its folder exists on the host, hence the translation of
    // the path to a system one.
    std::filesystem::create_directories(std::filesystem::path(sistema).parent_path());
    vplan_salida_t *f = vplan_crea_salida_fpl(ruta);
    ASSERT_NE(f, nullptr);
    vplan_linea(f, 0, 0, 1, 0);
    vplan_cierra_salida(f);
    csm_entidad_t *e = csm_anyade_detalle({2, 3}, {2, 5}, "/RAYA.FPL", 2, c);
    csm_detalle_t *det = (csm_detalle_t *)e->datos;

    // without extents: the marker alone
    d.olvida();
    csm_dibuja_entidad(s, 1, e, 3.0, 0);
    // The file's line has length 1, so at 1:2 it measures 0.5; turned towards +y from (2, 3) it
    // ends at (2, 3.5).
    EXPECT_TRUE(llamadas("linea 2 3 2 3.5").empty()) << d.todas();
    EXPECT_FALSE(llamadas("linea 1 3 3 3").empty()) << d.todas();   // the marker's cross
    // Drawing didn't compute the extents by itself, as the checks above show; after this call the
    // same drawing includes the file.
    csm_calcula_limites_detalle(det);
    ASSERT_TRUE(det->limites != nullptr && det->limites->calculados);
    d.olvida();
    csm_dibuja_entidad(s, 1, e, 3.0, 0);
    EXPECT_EQ(llamadas("linea 2 3 2 3.5").size(), 1u) << d.todas();
    EXPECT_FALSE(llamadas("linea 1 3 3 3").empty()) << d.todas();
    d.olvida();
    csm_dibuja_entidad(s, 1, e, 3.0, 2);   // the marker part leaves the file out
    EXPECT_TRUE(llamadas("linea 2 3 2 3.5").empty()) << d.todas();

    const char *plano = "/usr/VELK/PLANOS/OBRA/DET.FPL";
    vplan_salida_t *p = vplan_crea_salida_fpl(plano);
    ASSERT_NE(p, nullptr);
    int16_t cambios = -1;
    csm_dibuja(p, 50, c, 3.0, &cambios);
    vplan_cierra_salida(p);
    EXPECT_EQ(cambios, 0);
    const prueba_fpl_t leido = prueba_lee_fpl(plano);
    EXPECT_TRUE(leido.completo);
    // Stops the test before the coordinates are indexed if the line isn't there.
    ASSERT_EQ(leido.lineas.size(), 1u);   // the file's line alone: no marker in a plan
    // The screen's coordinates divided by 50: from (0.04, 0.06) to (0.04, 0.07).
    EXPECT_NEAR(leido.lineas[0][0], 2.0 / 50, 1e-6);
    EXPECT_NEAR(leido.lineas[0][1], 3.0 / 50, 1e-6);
    EXPECT_NEAR(leido.lineas[0][2], 2.0 / 50, 1e-6);
    EXPECT_NEAR(leido.lineas[0][3], 3.5 / 50, 1e-6);
}

}  // namespace
