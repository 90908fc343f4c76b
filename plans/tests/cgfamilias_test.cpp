// Tests of the element families' plans: the punching plan built on a small
// application table that draws a rectangle and hands back bar entries, with
// its quantity block, its steel summary (weights by hand with the punching
// waste) and the tables offered, read back from the composition list line
// by line; the plan's bar list checked against the table flags; the base
// names refused past their widths; the test plans taken from one plot file
// or from a folder (its own plot files only), and the sources refused.
#include "cgcomun.h"
#include "cgmensu.h"
#include "cgmursot.h"
#include "cgpunzo.h"
#include "cgescal.h"
#include "cgrplaca.h"
#include "cgrmetal.h"
#include "cgmeldra.h"
#include "cgtests.h"
#include "cgvigas.h"
#include "medfilas.h"
#include "medv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../../output/tests/prueba_salidas.h"
#include "array.h"
#include "datmater.h"
#include "descapa.h"
#include "mermas.h"
#include "prueba_fpl.h"
#include "prueba_informes.h"
#include "tplopc.h"
#include "tpllista.h"
#include "velkconf.h"
#include "velkdet.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_primitivas.h"
#include "plat_caja.h"
#include "plat_entrada.h"
#include "plat_ventana.h"
#include "progreso.h"
#include "wedittxt.h"

namespace {

double kgm(double fi) { return 0.00617 * fi * fi; }

/* ---------------------------------------------------------------- the application's table */

// What the test application was asked, and what it hands back.
struct aplicacion_t {
    int16_t numBarras = 0;
    bool sinLista = false;           // a count without its array
    std::vector<entrada_barra_t> barras;
    std::vector<int16_t> hay = {0, 1, 2, 3, 4, 5};   // the tables it offers
    std::vector<int16_t> dibujados;  // the tables drawn, in order
    std::vector<std::string> rutas;
    int16_t conTablaPedida = -1;
};
aplicacion_t s_app;

int16_t plano_punzo(vplan_salida_t *s, void *, int16_t *numBarras, void **barras, int16_t con_tabla_medi)
{
    s_app.conTablaPedida = con_tabla_medi;
    vplan_rectangulo(s, 0, 0, 0.2, 0.1);   // 20 x 10 cm at 1:1
    *numBarras = s_app.numBarras;
    *barras = NULL;
    if (!s_app.sinLista && !s_app.barras.empty()) {
        entrada_barra_t *b = static_cast<entrada_barra_t *>(mem_calloc(s_app.barras.size(), sizeof(entrada_barra_t)));
        std::copy(s_app.barras.begin(), s_app.barras.end(), b);
        *barras = b;
    }
    return 1;
}
int16_t hay_cuadro(int16_t t)
{
    return std::find(s_app.hay.begin(), s_app.hay.end(), t) != s_app.hay.end() ? 1 : 0;
}
int16_t cuadro_punzo(int16_t t, void *, const char *ruta)
{
    s_app.dibujados.push_back(t);
    s_app.rutas.push_back(ruta);
    vplan_salida_t *s = vplan_crea_salida_fpl(ruta);
    vplan_rectangulo(s, 0, 0, 0.05 * (t + 1), 0.03);
    vplan_cierra_salida(s);
    return 1;
}

// One grade "B 500 S" (steel 0), one series of 8, 10, 12, 16, 20 and 25 mm
// whose areas give 0.00617 fi^2 kg/m at 7.85 t/m3.
class PlanosDeFamilias : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        guardado_ = DatMater;
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
        const double fis[6] = {8, 10, 12, 16, 20, 25};
        for (int i = 0; i < 6; i++) {
            snprintf(nombres_[i], sizeof nombres_[i], "%.0f", fis[i]);
            diam_[i] = {nombres_[i], fis[i], kgm(fis[i]) / 7850.0, (uint16_t)i, 0, 0, nullptr};
            abs_[i] = {0, (uint16_t)i};
            dif0_[i] = 0;
        }
        serie_ = {6, diam_};
        acero_ = {};
        acero_.serie = 0;
        acero_.indAceroDif = dif0_;
        dif_ = acero_dif_t{};
        dif_.nombre = (char *)"B 500 S";
        DatMater.numAceros = 1;
        DatMater.acero = &acero_;
        DatMater.numSeries = 1;
        DatMater.serie = &serie_;
        DatMater.numAcerosDif = 1;
        DatMater.aceroDif = &dif_;
        DatMater.numDiamsAbs = 6;
        DatMater.diamAbs = abs_;
        escribe_fuentes_simples(unidad);
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS/OBRA"));
        o_ = tabla_crea_opciones();
        medv_columnas_iniciales(&tabla_, FALSO);
        medv_marca_aceros(&tabla_, 0);
        medv_coloca_columnas(&tabla_, 0.02, o_);
        s_app = aplicacion_t{};
        fnc_ = {plano_punzo, cuadro_punzo, hay_cuadro};
        mermas_graba(10, 10, 10, 10, 10, 10, 10, 12.5);
        mermas_olvida();
    }
    void TearDown() override
    {
        medv_libera_columnas(&tabla_);
        tabla_libera_opciones(o_);
        mermas_olvida();
        Internacional.idioma = idioma_;
        DatMater = guardado_;
        PruebaCajas::TearDown();
    }
    // The composition list the call wrote, in lines.
    template <class F> std::vector<std::string> lista(F &&f)
    {
        FILE *l = fopen(unidad.en("LISTA.TXT").c_str(), "wb");
        f(l);
        fclose(l);
        std::istringstream in(UnidadPrueba::lee(unidad.en("LISTA.TXT")));
        std::vector<std::string> r;
        for (std::string s; std::getline(in, s);) {
            if (!s.empty() && s.back() == '\r') s.pop_back();
            r.push_back(s);
        }
        return r;
    }
    std::vector<std::string> punzo(pl_punzo_t p, int16_t conCuadro, int32_t numPlano = 1,
                                   const fncPunzo_t *fnc = nullptr)
    {
        return lista([&](FILE *l) {
            lista_tablas_t lt = {};
            EXPECT_TRUE(cgpunzo_plano(nullptr, "OBRA", numPlano, l, &p, conCuadro, &tabla_, &lt, 0, nullptr,
                                      nullptr, fnc != nullptr ? fnc : &fnc_));
        });
    }
    static bool tiene(const std::vector<std::string> &v, const std::string &s)
    {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
    static std::vector<std::string> textos(const std::string &ruta)
    {
        const prueba_fpl_t f = prueba_lee_fpl(ruta.c_str());
        EXPECT_TRUE(f.completo) << ruta;
        std::vector<std::string> r;
        for (const auto &t : f.textos) r.push_back(t.texto);
        return r;
    }
    // A drawing ends in its title, its path and "0" (a block's path is
    // followed by the drawing's contour instead).
    static bool es_ruta_de_dibujo(const std::vector<std::string> &l, size_t i)
    {
        return i > 0 && i + 1 < l.size() && l[i].rfind("/usr/VELK/PLANOS/", 0) == 0 && l[i + 1] == "0";
    }
    static std::vector<std::string> titulos(const std::vector<std::string> &l)
    {
        std::vector<std::string> r;
        for (size_t i = 0; i < l.size(); i++)
            if (es_ruta_de_dibujo(l, i)) r.push_back(l[i - 1]);
        return r;
    }
    static std::vector<std::string> rutas(const std::vector<std::string> &l)
    {
        std::vector<std::string> r;
        for (size_t i = 0; i < l.size(); i++)
            if (es_ruta_de_dibujo(l, i)) r.push_back(l[i]);
        return r;
    }

    datmater_t guardado_;
    int idioma_ = 0;
    diametro_t diam_[6];
    char nombres_[6][8];
    diam_abs_t abs_[6];
    serie_diametros_t serie_;
    uint16_t dif0_[6];
    acero_t acero_;
    acero_dif_t dif_;
    opcTabla_t *o_ = NULL;
    columnas_tabla_t tabla_ = {};
    fncPunzo_t fnc_ = {};
};

// 4 bars of 12 mm of 350 cm, 6 of 16 mm with legs 30 + 420 + 30.
const entrada_barra_t DOS[] = {
    {4, 2, 350, MEDV_SIN_PATILLA, 0, 0, FALSO},
    {6, 3, 420, 30, 30, 0, FALSO},
};

// An empty family: no entries, no title block, no tables.
const std::vector<std::string> VACIA = {"0, 0., 0., <VACIO>", "0"};

pl_punzo_t opciones(int16_t tabla, int16_t resumen, int16_t detalle, int16_t armaduras)
{
    pl_punzo_t p = {};
    p.divEscala = 50;
    p.con_tabla_medi = tabla;
    p.con_resumen_medi = resumen;
    p.con_detalle_armadura = detalle;
    p.con_cuadro_de_armaduras = armaduras;
    return p;
}

/* ---------------------------------------------------------------- punching */

// Everything asked for: one family of one entry of 1 + LEY + summary + four
// detail tables + CUA = 8 drawings in the Part's order; the plan's block of
// rows with the punching waste 12.5 % (12 mm 12.44 kg, 16 mm 45.49 kg,
// total 1.125 x 57.93 = 65.17 kg); the plan's outline the 20 x 10 cm
// rectangle; the tables listed as rectangles of their plot files; the
// summary's weights rounded to the kilogram: 14.0 m of 12 mm x 0.88848 x
// 1.125 = 13.99 -> 14, 28.8 m of 16 mm x 1.57952 x 1.125 = 51.18 -> 51.
TEST_F(PlanosDeFamilias, PunzonamientoConTodoLoQueSePide)
{
    s_app.barras = {DOS[0], DOS[1]};
    s_app.numBarras = 2;
    const std::vector<std::string> l = punzo(opciones(1, 1, 1, 1), 1);
    ASSERT_GE(l.size(), 8u);
    EXPECT_EQ(l[0], "1, 0., 0., <VACIO>");   // one entry, no title block
    EXPECT_EQ(l[1], "0");                    // no tables pending
    EXPECT_EQ(l[2], "1");
    EXPECT_EQ(l[3], "8");
    EXPECT_EQ(l[4], "Punzonamiento 1");
    EXPECT_EQ(s_app.conTablaPedida, 1);
    const std::vector<int16_t> orden = {0, 1, 5, 2, 3, 4};
    EXPECT_EQ(s_app.dibujados, orden);
    const std::vector<std::string> esperados = {"Punzonamiento 1", "Cuadro LEY", "Resumen de acero de punzonamiento",
                                                "Cuadro DAE", "Cuadro LBP", "Cuadro DAC", "Cuadro DAV", "Cuadro CUA"};
    EXPECT_EQ(titulos(l), esperados);
    const std::vector<std::string> r = {"/usr/VELK/PLANOS/OBRA/PUNZO01.FPL",  "/usr/VELK/PLANOS/OBRA/CPZLEY01.FPL",
                                        "/usr/VELK/PLANOS/OBRA/RMPZ01.FPL",   "/usr/VELK/PLANOS/OBRA/CPZDAE01.FPL",
                                        "/usr/VELK/PLANOS/OBRA/CPZLBP01.FPL", "/usr/VELK/PLANOS/OBRA/CPZDAC01.FPL",
                                        "/usr/VELK/PLANOS/OBRA/CPZDAV01.FPL", "/usr/VELK/PLANOS/OBRA/CPZCUA01.FPL"};
    EXPECT_EQ(rutas(l), r);
    // the plan's drawing: "1", its block of rows (2 rows of table 0), the block's path
    EXPECT_EQ(l[6], "1");
    EXPECT_EQ(l[7].rfind("2, 0, ", 0), 0u) << l[7];
    EXPECT_TRUE(tiene(l, "/usr/VELK/PLANOS/OBRA/QUNZO01.FPL"));
    const std::vector<std::string> bloque = textos("/usr/VELK/PLANOS/OBRA/QUNZO01.FPL");
    for (const char *s : {"Punzonamiento", "12.44", "45.49", "Total+12.5%:", "65.17"})
        EXPECT_TRUE(tiene(bloque, s)) << s;
    // the plan's outline: the rectangle's four corners in cm
    const auto p = std::find(l.begin(), l.end(), "/usr/VELK/PLANOS/OBRA/PUNZO01.FPL");
    ASSERT_NE(p, l.end());
    const size_t ip = (size_t)(p - l.begin());
    EXPECT_EQ(l[ip - 6], "4");
    std::vector<std::string> esquinas(l.begin() + (long)ip - 5, l.begin() + (long)ip - 1);
    std::sort(esquinas.begin(), esquinas.end());
    const std::vector<std::string> cm = {"0.000000, 0.000000", "0.000000, 10.000000", "20.000000, 0.000000",
                                         "20.000000, 10.000000"};
    EXPECT_EQ(esquinas, cm);
    // a table: "1", no data, its rectangle, its title, its path, "0"
    const auto t = std::find(l.begin(), l.end(), "/usr/VELK/PLANOS/OBRA/CPZLBP01.FPL");
    ASSERT_NE(t, l.end());
    const size_t it = (size_t)(t - l.begin());
    EXPECT_EQ(l[it - 8], "1");
    EXPECT_EQ(l[it - 7], "0");
    EXPECT_EQ(l[it - 6], "4");
    EXPECT_EQ(l[it - 3], "30.000000, 3.000000");   // 0.05 x 6 by 0.03
    EXPECT_EQ(l[it + 1], "0");
    // the summary: weights to the kilogram with the waste
    const std::vector<std::string> resumen = textos("/usr/VELK/PLANOS/OBRA/RMPZ01.FPL");
    for (const char *s : {"Resumen de acero", "Punzonamiento", "14", "51", "Peso+12.5%"})
        EXPECT_TRUE(tiene(resumen, s)) << s;
    EXPECT_NEAR(14.0 * kgm(12) * 1.125, 13.99, 0.005);
    EXPECT_NEAR(28.8 * kgm(16) * 1.125, 51.18, 0.005);
}

// The cases of the flags: the drawings announced always match the drawings
// written; a plan without bars has no block and no summary though they are
// asked for; CUA alone without the detail tables; a table the application
// does not offer is neither drawn nor counted.
TEST_F(PlanosDeFamilias, PunzonamientoSegunLasOpciones)
{
    struct caso_t {
        const char *nombre;
        pl_punzo_t p;
        int16_t conCuadro;
        int16_t numBarras;
        std::vector<int16_t> hay;
        std::vector<int16_t> dibujados;
        bool bloque, resumen;
    } casos[] = {
        {"sin barras", opciones(1, 1, 0, 0), 1, 0, {0, 1, 2, 3, 4, 5}, {0}, false, false},
        {"solo CUA", opciones(1, 0, 0, 1), 0, 2, {0, 1, 2, 3, 4, 5}, {4}, true, false},
        {"sin LBP ni LEY ofrecidos", opciones(0, 1, 1, 0), 1, 2, {1, 2, 3}, {1, 2, 3}, false, true},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        std::filesystem::remove_all(unidad.en("usr/VELK/PLANOS/OBRA"));
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS/OBRA"));
        s_app = aplicacion_t{};
        s_app.hay = c.hay;
        s_app.numBarras = c.numBarras;
        if (c.numBarras > 0) s_app.barras = {DOS[0], DOS[1]};
        const std::vector<std::string> l = punzo(c.p, c.conCuadro);
        EXPECT_EQ(s_app.dibujados, c.dibujados);
        const size_t n = 1 + c.dibujados.size() + (c.resumen ? 1 : 0);
        ASSERT_GE(l.size(), 8u);
        EXPECT_EQ(l[3], std::to_string(n));
        EXPECT_EQ(rutas(l).size(), n);
        EXPECT_EQ(l[7] == "0", !c.bloque);
        EXPECT_EQ(std::filesystem::exists(unidad.en("usr/VELK/PLANOS/OBRA/RMPZ01.FPL")), c.resumen);
        EXPECT_EQ(std::filesystem::exists(unidad.en("usr/VELK/PLANOS/OBRA/QUNZO01.FPL")), c.bloque);
    }
}

// What other programs' slots may hand back: a count without its array is
// no bars (said once, no block, no summary); a plan number of 100 is refused
// (said, an empty family, no plot file); a missing sub-table or plan slot
// gives an empty family.
TEST_F(PlanosDeFamilias, PunzonamientoConDatosMalos)
{
    s_app.numBarras = 3;
    s_app.sinLista = true;
    std::vector<std::string> l;
    std::vector<std::string> cajas = prueba_informes([&] { l = punzo(opciones(1, 1, 0, 0), 0); });
    EXPECT_EQ(cajas.size(), 1u);
    ASSERT_GE(l.size(), 8u);
    EXPECT_EQ(l[3], "1");
    EXPECT_EQ(l[7], "0");
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/PLANOS/OBRA/RMPZ01.FPL")));

    s_app = aplicacion_t{};
    cajas = prueba_informes([&] { l = punzo(opciones(1, 1, 1, 1), 1, 100); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(l, VACIA);
    EXPECT_TRUE(s_app.dibujados.empty());
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/PLANOS/OBRA/PUNZO100.FPL")));

    fncPunzo_t sinPlano = {nullptr, cuadro_punzo, hay_cuadro};
    cajas = prueba_informes([&] { l = punzo(opciones(1, 1, 1, 1), 1, 1, &sinPlano); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(l, VACIA);
}

// The block of a family plan through the one call: the caller's bars stay
// its own and unchanged, the table's index is numTabla + baseTablas, and a
// negative table number is refused.
TEST_F(PlanosDeFamilias, TablaDeBarrasDeUnPlano)
{
    std::vector<entrada_barra_t> b = {DOS[0], DOS[1]};
    const std::vector<std::string> l = lista([&](FILE *f) {
        EXPECT_TRUE(contgrup_tabla_barras(nullptr, "OBRA", nullptr, "PUNZO07", "Ref", f, &tabla_, 0, 3, 2, b.data(), 10.,
                                          nullptr, nullptr));
    });
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0].rfind("2, 3, ", 0), 0u) << l[0];
    EXPECT_EQ(b[1].lrecta, 420);
    const std::vector<std::string> t = textos("/usr/VELK/PLANOS/OBRA/QUNZO07.FPL");
    EXPECT_TRUE(tiene(t, "Ref"));
    EXPECT_TRUE(tiene(t, "Total+10%:"));
    EXPECT_TRUE(tiene(t, "63.72"));   // 1.1 x (12.44 + 45.49) = 63.723
    std::vector<std::string> cajas = prueba_informes([&] {
        lista([&](FILE *f) {
            EXPECT_FALSE(contgrup_tabla_barras(nullptr, "OBRA", nullptr, "PUNZO07", "Ref", f, &tabla_, -1, 0, 2,
                                               b.data(), 10., nullptr, nullptr));
        });
    });
    EXPECT_EQ(cajas.size(), 1u);
}

/* ---------------------------------------------------------------- STELMOX beams, corbels, basement walls */

// The other programs' slots: the plan a 20 x 10 cm rectangle (into the
// channel given or the current one), the bars of s_app, each table a
// rectangle whose width tells its kind.
void rectangulo_tabla(vplan_salida_t *s, int16_t t) { vplan_rectangulo(s, 0, 0, 0.05 * (t + 1), 0.03); }
void plano_y_barras(vplan_salida_t *s, int16_t *numBarras, void **barras)
{
    plano_punzo(s, nullptr, numBarras, barras, 1);
}
int16_t dvg_plano(void *, int16_t *n, void **b, int16_t) { return (plano_y_barras(vplan_salida_actual(), n, b), 1); }
int16_t dvg_cuadro(int16_t t, void *, int16_t)
{
    s_app.dibujados.push_back(t);
    rectangulo_tabla(vplan_salida_actual(), t);
    return 1;
}
int16_t mensu_plano(vplan_salida_t *s, void *, int16_t *n, void **b, int16_t) { return (plano_y_barras(s, n, b), 1); }
int16_t mensu_cuadro(vplan_salida_t *s, int16_t t, void *, int16_t)
{
    s_app.dibujados.push_back(t);
    rectangulo_tabla(s, t);
    return 1;
}
int16_t ms_plano(vplan_salida_t *s, void *, int16_t *n, void **b, int16_t) { return (plano_y_barras(s, n, b), 1); }
int16_t ms_cuadro(int16_t t, void *p, const char *, const char *ruta, double *, double *)
{
    return cuadro_punzo(t, p, ruta);
}

// One case a kind: the family's names, the tables offered and asked for
// (STELMOX's and the corbels' kinds past 0 by the application alone, the
// walls' each by its own flag), the summary and the family's waste in the
// block's label (short corbels 7.5 %, walls 12 %).
TEST_F(PlanosDeFamilias, VigasMensulasYMurosDeSotano)
{
    mermas_graba(10, 10, 10, 10, 12, 7.5, 10, 10);
    mermas_olvida();
    fncSTELMOX_t stelmox = {dvg_plano, dvg_cuadro, hay_cuadro};
    fncMensulas_t mensulas = {mensu_plano, mensu_cuadro, hay_cuadro};
    fncMuros_t muros = {ms_plano, ms_cuadro, hay_cuadro};
    struct caso_t {
        const char *nombre;
        std::function<BOOL(FILE *, pl_familia_t *, lista_tablas_t *)> construye;
        pl_familia_t opciones;
        std::vector<int16_t> hay;
        std::vector<int16_t> dibujados;
        std::vector<std::string> titulos;
        std::string plano, bloque, resumen, merma;
    };
    pl_familia_t sinCuadro = {};
    sinCuadro.con_tabla_medi = 1;
    sinCuadro.con_resumen_medi = 1;
    pl_familia_t dosDeMuro = sinCuadro;
    dosDeMuro.con_cuadro_de_armaduras = 1;
    dosDeMuro.incluir_detalle_junta_base = 1;
    const std::vector<caso_t> casos = {
        {"STELMOX",
         [&](FILE *f, pl_familia_t *o, lista_tablas_t *l) {
             return cgvigas_plano(nullptr, "OBRA", 3, f, o, 1, &tabla_, l, 0, nullptr, nullptr, &stelmox);
         },
         sinCuadro, {0, 2, 10}, {0, 2, 10},
         {"Vigas 3", "Cuadro CAR", "Resumen de acero de vigas", "Cuadro MAT", "Cuadro DET"},
         "STLMX03", "TTLMX03", "RMME03", "Total+7.5%:"},
        {"mensulas",
         [&](FILE *f, pl_familia_t *o, lista_tablas_t *l) {
             return cgmensu_plano(nullptr, "OBRA", 3, f, o, 0, &tabla_, l, 0, nullptr, nullptr, &mensulas);
         },
         sinCuadro, {0, 1, 3}, {1, 3},
         {"M\x82nsulas cortas 3", "Resumen de acero de m\x82nsulas cortas", "Cuadro PRI", "Cuadro BIE"},
         "MENSU03", "NENSU03", "RMME03", "Total+7.5%:"},
        {"muros de sotano",
         [&](FILE *f, pl_familia_t *o, lista_tablas_t *l) {
             return cgmursot_plano(nullptr, "OBRA", 3, f, o, 1, &tabla_, l, 0, nullptr, nullptr, &muros);
         },
         dosDeMuro, {0, 1, 2, 6}, {0, 2, 6},
         {"Muros de s\xA2tano 3", "Cuadro LEY", "Resumen de acero de muros de s\xA2tano", "Cuadro ARM",
          "Cuadro JUN"},
         "MURSOT03", "NURSOT03", "RMMS03", "Total+12%:"},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        s_app = aplicacion_t{};
        s_app.hay = c.hay;
        s_app.barras = {DOS[0], DOS[1]};
        s_app.numBarras = 2;
        pl_familia_t o = c.opciones;
        const std::vector<std::string> l = lista([&](FILE *f) {
            lista_tablas_t lt = {};
            EXPECT_TRUE(c.construye(f, &o, &lt));
        });
        EXPECT_EQ(s_app.dibujados, c.dibujados);
        ASSERT_GE(l.size(), 8u);
        EXPECT_EQ(l[3], std::to_string(c.titulos.size()));
        std::vector<std::string> t;
        for (const std::string &x : titulos(l)) t.push_back(x);
        EXPECT_EQ(t, c.titulos);
        const std::vector<std::string> r = rutas(l);
        ASSERT_FALSE(r.empty());
        EXPECT_EQ(r[0], "/usr/VELK/PLANOS/OBRA/" + c.plano + ".FPL");
        EXPECT_TRUE(tiene(r, "/usr/VELK/PLANOS/OBRA/" + c.resumen + ".FPL"));
        EXPECT_TRUE(tiene(textos("/usr/VELK/PLANOS/OBRA/" + c.bloque + ".FPL"), c.merma));
        // every table listed with the rectangle of the plot file its slot drew
        for (int16_t k : c.dibujados) {
            const std::string w = cad_formato_texto("%.6f, 3.000000", 5.0 * (k + 1));
            EXPECT_TRUE(tiene(l, w)) << k;
        }
    }
    // without their plan slot: an empty family each, said
    fncSTELMOX_t sinPlano = {};
    fncMuros_t sinMuros = {};
    pl_familia_t o = sinCuadro;
    std::vector<std::string> l;
    const std::vector<std::string> cajas = prueba_informes([&] {
        l = lista([&](FILE *f) {
            lista_tablas_t lt = {};
            EXPECT_TRUE(cgvigas_plano(nullptr, "OBRA", 1, f, &o, 1, &tabla_, &lt, 0, nullptr, nullptr, &sinPlano));
            EXPECT_TRUE(cgmursot_plano(nullptr, "OBRA", 1, f, &o, 1, &tabla_, &lt, 0, nullptr, nullptr, &sinMuros));
            EXPECT_TRUE(cgmensu_plano(nullptr, "OBRA", 1, f, &o, 1, &tabla_, &lt, 0, nullptr, nullptr, nullptr));
        });
    });
    EXPECT_EQ(cajas.size(), 3u);
    const std::vector<std::string> vacias = {VACIA[0], VACIA[1], VACIA[0], VACIA[1], VACIA[0], VACIA[1]};
    EXPECT_EQ(l, vacias);
}

/* ---------------------------------------------------------------- stairs and supported slabs */

std::vector<int16_t> s_vistas;   // the stairs' views drawn: -1 the plan view, else the section
void escal_barras(int16_t *n, void **b)
{
    *n = s_app.numBarras;
    entrada_barra_t *e = static_cast<entrada_barra_t *>(mem_calloc(s_app.barras.size(), sizeof(entrada_barra_t)));
    std::copy(s_app.barras.begin(), s_app.barras.end(), e);
    *b = e;
}
int16_t escal_planta(vplan_salida_t *s, void *, int16_t)
{
    s_vistas.push_back(-1);
    vplan_rectangulo(s, 0, 0, 0.2, 0.1);
    return 1;
}
int16_t escal_seccion(vplan_salida_t *s, int16_t k, void *, int16_t)
{
    s_vistas.push_back(k);
    vplan_rectangulo(s, 0, 0, 0.1, 0.1);
    return 1;
}
int16_t escal_cuadro(int16_t t, void *p, int16_t, const char *ruta) { return cuadro_punzo(t, p, ruta); }

// Sections only: the block travels with section 0, each section titled
// with its number and the plan's; the tables offered (MAT only: LEY is not
// offered, CAR not asked) and the summary "RESMED04" close the entry.  A
// plan with neither view is an empty family, said.
TEST_F(PlanosDeFamilias, EscalerasConSeccionesSolo)
{
    s_app.hay = {1, 2};
    s_app.barras = {DOS[0], DOS[1]};
    s_app.numBarras = 2;
    s_vistas.clear();
    fncEscaleras_t fnc = {escal_barras, escal_planta, escal_seccion, escal_cuadro, hay_cuadro};
    pl_escaleras_t o = {};
    o.dibujar_seccion = 1;
    o.con_tabla_medi = 1;
    o.con_resumen_medi = 1;
    const std::vector<std::string> l = lista([&](FILE *f) {
        lista_tablas_t lt = {};
        EXPECT_TRUE(cgescal_plano(nullptr, "OBRA", 4, f, &o, 1, &tabla_, &lt, 0, nullptr, nullptr, &fnc));
    });
    EXPECT_EQ(s_vistas, (std::vector<int16_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(s_app.dibujados, std::vector<int16_t>{2});
    ASSERT_GE(l.size(), 8u);
    EXPECT_EQ(l[3], "8");   // six sections, MAT, the summary
    const std::vector<std::string> t = {"Secci\xA2n 0, 4", "Secci\xA2n 1, 4", "Secci\xA2n 2, 4", "Secci\xA2n 3, 4",
                                        "Secci\xA2n 4, 4", "Secci\xA2n 5, 4", "Cuadro MAT", "Resumen de medici\xA2n"};
    EXPECT_EQ(titulos(l), t);
    EXPECT_EQ(rutas(l)[0], "/usr/VELK/PLANOS/OBRA/ESCSC004.FPL");
    EXPECT_EQ(rutas(l)[7], "/usr/VELK/PLANOS/OBRA/RESMED04.FPL");
    EXPECT_EQ(l[7].rfind("2, 0, ", 0), 0u) << l[7];   // section 0's block
    EXPECT_TRUE(tiene(l, "/usr/VELK/PLANOS/OBRA/FSCSC004.FPL"));
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const std::string &x) { return x.rfind("2, 0, ", 0) == 0; }), 1);
    o.dibujar_seccion = 0;
    std::vector<std::string> v;
    const std::vector<std::string> cajas = prueba_informes([&] {
        v = lista([&](FILE *f) {
            lista_tablas_t lt = {};
            EXPECT_TRUE(cgescal_plano(nullptr, "OBRA", 4, f, &o, 1, &tabla_, &lt, 0, nullptr, nullptr, &fnc));
        });
    });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(v, VACIA);
}

std::vector<int16_t> s_lados;
double s_anchoCuadro = 0.3;
int16_t plc_plano(vplan_salida_t *s, void *, int16_t lado, int16_t *n, void **b, int16_t)
{
    s_lados.push_back(lado);
    plano_y_barras(s, n, b);
    return 1;
}
int16_t plc_cuadro(void *, const char *, const char *, const char *ruta, double *ancho, double *alto)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(ruta);
    vplan_rectangulo(s, 0, 0, 0.07, 0.02);
    vplan_cierra_salida(s);
    *ancho = s_anchoCuadro;
    *alto = s_anchoCuadro == 0 ? 0 : 0.04;
    return 1;
}

// Two entries in one family, side L (the application's side 1) first; each
// with its plan, block, table and summary; the table listed with the size
// the application returns, or with its plot file's rectangle when that size
// is 0.
TEST_F(PlanosDeFamilias, LosasApoyadasDosLados)
{
    s_app.barras = {DOS[0], DOS[1]};
    s_app.numBarras = 2;
    s_lados.clear();
    fncPlacas_t fnc = {plc_plano, plc_cuadro};
    pl_familia_t o = {};
    o.con_tabla_medi = 1;
    o.con_resumen_medi = 1;
    for (double ancho : {0.3, 0.0}) {
        SCOPED_TRACE(ancho);
        s_anchoCuadro = ancho;
        s_lados.clear();
        const std::vector<std::string> l = lista([&](FILE *f) {
            lista_tablas_t lt = {};
            EXPECT_TRUE(cgrplaca_plano(nullptr, "OBRA", 2, f, &o, 1, &tabla_, &lt, 0, nullptr, nullptr, &fnc));
        });
        EXPECT_EQ(s_lados, (std::vector<int16_t>{1, 0}));
        ASSERT_GE(l.size(), 5u);
        EXPECT_EQ(l[0], "2, 0., 0., <VACIO>");
        EXPECT_EQ(l[3], "3");
        EXPECT_EQ(l[4], "Losas apoyadas Losas apoyadas, lado L 2");
        EXPECT_TRUE(tiene(l, "Losas apoyadas Losas apoyadas, lado T 2"));
        const std::vector<std::string> r = {"/usr/VELK/PLANOS/OBRA/PLACAL02.FPL", "/usr/VELK/PLANOS/OBRA/CPLACL02.FPL",
                                            "/usr/VELK/PLANOS/OBRA/RMLAL02.FPL",  "/usr/VELK/PLANOS/OBRA/PLACAT02.FPL",
                                            "/usr/VELK/PLANOS/OBRA/CPLACT02.FPL", "/usr/VELK/PLANOS/OBRA/RMLAT02.FPL"};
        EXPECT_EQ(rutas(l), r);
        EXPECT_TRUE(tiene(l, "/usr/VELK/PLANOS/OBRA/QLACAL02.FPL"));
        EXPECT_TRUE(tiene(l, "/usr/VELK/PLANOS/OBRA/QLACAT02.FPL"));
        EXPECT_TRUE(tiene(l, ancho > 0 ? "30.000000, 4.000000" : "7.000000, 2.000000"));
        EXPECT_TRUE(tiene(textos("/usr/VELK/PLANOS/OBRA/RMLAT02.FPL"), "Losas apoyadas, lado T"));
    }
}

/* ---------------------------------------------------------------- steel frames */

int16_t s_errorPortico = 0;
bool s_porticoVacio = false;
int s_pedidasPlacas = 0;
void mp_plan(vplan_salida_t *s, void *, int16_t, int16_t *error)
{
    if (!s_porticoVacio) vplan_rectangulo(s, 0, 0, 0.4, 0.3);
    *error = s_errorPortico;
}
void mp_placas(void *, void **lista, int32_t *n)
{
    s_pedidasPlacas++;
    *lista = mem_malloc(8);
    *n = 2;
}
int s_cancelaEnPlaca = -1;   // the user closes the progress window while this plate is drawn
void mp_placa(vplan_salida_t *s, void *progreso, void *, int32_t i, void *)
{
    vplan_rectangulo(s, 0, 0, 0.01 * (i + 1), 0.01);
    progreso_t *p = static_cast<progreso_t *>(progreso);
    if (i != s_cancelaEnPlaca || p == nullptr || p->ventana == nullptr) return;
    plat_rect_t r;
    if (!plat_ventana_rect(p->ventana->hwndCancelar, &r)) return;
    plat_entrada_clic((r.izq + r.der) / 2, (r.arr + r.abj) / 2, PLAT_BOTON_IZQUIERDO);
    plat_caja_encola_respuesta(PLAT_ID_SI);   // "cancel?": yes
    prg_mensaje(p, "placa %d", (int)i);       // the click is taken here
}
void mp_libera(void *lista) { mem_free(lista); }

// A frame with two base plates: three entries, the frame first; closing the
// progress window stops the plates; a frame in error ("#1055#") or empty
// ("#441#") is left out and its plates are not fetched.
TEST_F(PlanosDeFamilias, PorticoMetalicoConPlacas)
{
    fncPLORIX_t fnc = {mp_plan, mp_placas, mp_placa, mp_libera};
    pl_porticos_3d_t o = {};
    o.placas.con_placas_anclaje = 1;
    s_errorPortico = 0;
    s_porticoVacio = false;
    s_pedidasPlacas = 0;
    std::vector<std::string> l = lista([&](FILE *f) {
        EXPECT_EQ(cgrmetal_plano(nullptr, "OBRA", 6, f, &o, 0, nullptr, nullptr, &fnc), 3);
    });
    ASSERT_GE(l.size(), 5u);
    EXPECT_EQ(l[0], "3, 0., 0., <VACIO>");
    const std::vector<std::string> t = {"P\xA2rtico met\xA0lico 6", "Placa de anclaje 1", "Placa de anclaje 2"};
    EXPECT_EQ(titulos(l), t);
    const std::vector<std::string> r = {"/usr/VELK/PLANOS/OBRA/PORTIC06.FPL", "/usr/VELK/PLANOS/OBRA/ANC06000.FPL",
                                        "/usr/VELK/PLANOS/OBRA/ANC06001.FPL"};
    EXPECT_EQ(rutas(l), r);
    EXPECT_TRUE(tiene(l, "2.000000, 1.000000"));   // plate 2: 2 x 1 cm
    // the user closes the progress window while plate 2 of 3 is drawn: the
    // plates drawn so far are listed, the third is not drawn
    {
        plat_ventana_reinicia();
        fncPLORIX_t tres = fnc;
        tres.mp_PlacasDeAnclajeQueSeDibujan = [](void *, void **lista, int32_t *n) {
            *lista = mem_malloc(8);
            *n = 3;
        };
        s_cancelaEnPlaca = 1;
        l = lista([&](FILE *f) {
            EXPECT_EQ(cgrmetal_plano(nullptr, "OBRA", 7, f, &o, 0, nullptr, nullptr, &tres), 3);
        });
        s_cancelaEnPlaca = -1;
        const std::vector<std::string> dos = {"/usr/VELK/PLANOS/OBRA/PORTIC07.FPL", "/usr/VELK/PLANOS/OBRA/ANC07000.FPL",
                                              "/usr/VELK/PLANOS/OBRA/ANC07001.FPL"};
        EXPECT_EQ(rutas(l), dos);
        EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/PLANOS/OBRA/ANC07002.FPL")));
        plat_ventana_reinicia();
    }
    for (int caso = 0; caso < 2; caso++) {
        SCOPED_TRACE(caso);
        s_errorPortico = caso == 0 ? 1 : 0;
        s_porticoVacio = caso == 1;
        s_pedidasPlacas = 0;
        std::vector<std::string> cajas = prueba_informes([&] {
            l = lista([&](FILE *f) { EXPECT_EQ(cgrmetal_plano(nullptr, "OBRA", 6, f, &o, 0, nullptr, nullptr, &fnc), 0); });
        });
        EXPECT_EQ(cajas.size(), 1u);
        EXPECT_NE(cajas[0].find(caso == 0 ? "No se ha podido" : "vac"), std::string::npos) << cajas[0];
        EXPECT_EQ(l, VACIA);
        EXPECT_EQ(s_pedidasPlacas, 0);
    }
}

/* ---------------------------------------------------------------- installations */

bool s_instalacionVacia = false;
int16_t inab_plano(vplan_salida_t *s, void *, int16_t)
{
    if (!s_instalacionVacia) vplan_rectangulo(s, 0, 0, 0.5, 0.2);
    return 1;
}
int16_t inab_cuadro(const char *ruta, void *p, int16_t t) { return cuadro_punzo(t, p, ruta); }

// The tables the third flag array asks for (CUA needs con_cuadro too; a
// flag array of two asks nothing of EXA); a plan that draws nothing says
// "#2076#" and is an empty family.
TEST_F(PlanosDeFamilias, InstalacionesConSusCuadros)
{
    fncInstalaciones_t fnc = {};
    fnc.inab_plano_meldra = inab_plano;
    fnc.inab_cuadro_meldra = inab_cuadro;
    pl_meldra_t o = {};
    o.flags3 = arr_Crear(2, elem_BOOL, 0);
    arr_SetBOOL(o.flags3, 0, CIERTO);
    arr_SetBOOL(o.flags3, 1, CIERTO);
    s_instalacionVacia = false;
    for (int16_t conCuadro : {1, 0}) {
        SCOPED_TRACE(conCuadro);
        s_app = aplicacion_t{};
        const std::vector<std::string> l = lista([&](FILE *f) {
            EXPECT_EQ(cgmeldra_plano(nullptr, "OBRA", 1, f, &o, conCuadro, 0, nullptr, nullptr, &fnc), 1);
        });
        std::vector<std::string> t = {"Instalaciones 1", "Cuadro CUA", "Cuadro MED"};
        if (!conCuadro) t.erase(t.begin() + 1);
        EXPECT_EQ(titulos(l), t);
        ASSERT_GE(l.size(), 4u);
        EXPECT_EQ(l[3], std::to_string(t.size()));
        EXPECT_EQ(rutas(l).back(), "/usr/VELK/PLANOS/OBRA/CIAMED01.FPL");
    }
    s_instalacionVacia = true;
    std::vector<std::string> l;
    const std::vector<std::string> cajas = prueba_informes([&] {
        l = lista([&](FILE *f) { EXPECT_EQ(cgmeldra_plano(nullptr, "OBRA", 1, f, &o, 1, 0, nullptr, nullptr, &fnc), 0); });
    });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(l, VACIA);
    arr_Destruir(o.flags3);
}

// The longitudinal profiles: the application is asked for the profiles of
// the plan's option (2.5), each profile is an entry of its drawing and, with
// con_cuadro exactly 1, its table; the registration is dropped after.
struct perfiles_t {
    int32_t numero = 0, quitados = 0;
    double valor = 0;
    std::vector<int16_t> dibujados;
} s_perfiles;
int32_t registra_perfiles(double valor)
{
    s_perfiles.valor = valor;
    return s_perfiles.numero;
}
void quita_perfiles() { s_perfiles.quitados++; }
int16_t perfil_longitudinal(vplan_salida_t *s, void *, int16_t i, int16_t)
{
    s_perfiles.dibujados.push_back(i);
    vplan_rectangulo(s, 0, 0, 0.5 + i, 0.2);
    return 1;
}
int16_t cuadro_longitudinal(const char *ruta, void *p, int16_t i) { return cuadro_punzo(i, p, ruta); }

TEST_F(PlanosDeFamilias, PerfilesLongitudinalesDeInstalaciones)
{
    fncInstalaciones_t fnc = {};
    fnc.inab_registra_longitudinales = registra_perfiles;
    fnc.inab_quita_registro_longitudinales = quita_perfiles;
    fnc.inab_longitudinal_meldra = perfil_longitudinal;
    fnc.inab_cuadro_longitudinal_meldra = cuadro_longitudinal;
    pl_meldra_longit_t o = {};
    o.valor = 2.5;
    for (int16_t conCuadro : {1, 2}) {
        SCOPED_TRACE(conCuadro);
        s_perfiles = perfiles_t{};
        s_perfiles.numero = 2;
        s_app = aplicacion_t{};
        const std::vector<std::string> l = lista([&](FILE *f) {
            EXPECT_EQ(cgmeldra_longitudinales(nullptr, "OBRA", 3, f, &o, conCuadro, 0, nullptr, nullptr, &fnc), 2);
        });
        EXPECT_EQ(s_perfiles.valor, 2.5);
        EXPECT_EQ(s_perfiles.quitados, 1);
        EXPECT_EQ(s_perfiles.dibujados, (std::vector<int16_t>{0, 1}));
        ASSERT_FALSE(l.empty());
        EXPECT_EQ(l[0].rfind("2, ", 0), 0u) << l[0];   // two entries
        std::vector<std::string> t = {"Instalaciones 3 Perfil 1", "Cuadro LEY 3 Perfil 1",
                                      "Instalaciones 3 Perfil 2", "Cuadro LEY 3 Perfil 2"};
        std::vector<std::string> r = {"/usr/VELK/PLANOS/OBRA/IN_L0301.FPL", "/usr/VELK/PLANOS/OBRA/LEY0301.FPL",
                                      "/usr/VELK/PLANOS/OBRA/IN_L0302.FPL", "/usr/VELK/PLANOS/OBRA/LEY0302.FPL"};
        if (conCuadro != 1) {
            t = {t[0], t[2]};
            r = {r[0], r[2]};
        }
        EXPECT_EQ(titulos(l), t);
        EXPECT_EQ(rutas(l), r);
        // each entry announces its parts: the profile, and its table with con_cuadro 1
        int entradas = 0;
        for (size_t i = 1; i + 2 < l.size(); i++)
            if (l[i - 1] == "1" && l[i + 1].rfind("Instalaciones 3 Perfil ", 0) == 0 && l[i + 2] == "0") {
                EXPECT_EQ(l[i], conCuadro == 1 ? "2" : "1") << l[i + 1];
                entradas++;
            }
        EXPECT_EQ(entradas, 2);
        // the profile's contour from its own plot file: 0.5 + i m wide, in centimetres
        EXPECT_TRUE(std::filesystem::exists(unidad.en("usr/VELK/PLANOS/OBRA/IN_L0302.FPL")));
    }

    // no profiles: "#2076#" and an empty family; a missing profile slot: an
    // empty family, said; the registration is dropped in both when it was made
    s_perfiles = perfiles_t{};
    std::vector<std::string> l;
    std::vector<std::string> cajas = prueba_informes([&] {
        l = lista([&](FILE *f) { EXPECT_EQ(cgmeldra_longitudinales(nullptr, "OBRA", 3, f, &o, 1, 0, nullptr, nullptr, &fnc), 0); });
    });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(l, VACIA);
    EXPECT_EQ(s_perfiles.quitados, 1);
    fncInstalaciones_t sin = fnc;
    sin.inab_longitudinal_meldra = nullptr;
    cajas = prueba_informes([&] {
        l = lista([&](FILE *f) { EXPECT_EQ(cgmeldra_longitudinales(nullptr, "OBRA", 3, f, &o, 1, 0, nullptr, nullptr, &sin), 0); });
    });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(l, VACIA);

    // profile 100 cannot be named "IN_L03100": the 99 before it are entered,
    // the rest left out with one message; plan 100 names no profile
    s_perfiles = perfiles_t{};
    s_perfiles.numero = 120;
    cajas = prueba_informes([&] {
        l = lista([&](FILE *f) { EXPECT_EQ(cgmeldra_longitudinales(nullptr, "OBRA", 3, f, &o, 0, 0, nullptr, nullptr, &fnc), 99); });
    });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(rutas(l).back(), "/usr/VELK/PLANOS/OBRA/IN_L0399.FPL");
    EXPECT_EQ(s_perfiles.dibujados.size(), 99u);
    s_perfiles = perfiles_t{};
    s_perfiles.numero = 1;
    cajas = prueba_informes([&] {
        l = lista([&](FILE *f) { EXPECT_EQ(cgmeldra_longitudinales(nullptr, "OBRA", 100, f, &o, 1, 0, nullptr, nullptr, &fnc), 0); });
    });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(l, VACIA);
    EXPECT_TRUE(s_perfiles.dibujados.empty());
    EXPECT_EQ(s_perfiles.quitados, 1);
}

TEST(NombresDeFamilias, CadaNumeroEnSuCampo)
{
    char b[16];
    EXPECT_TRUE(cgcomun_nombre(b, sizeof b, 99, "PUNZO%02d", 99));
    EXPECT_STREQ(b, "PUNZO99");
    EXPECT_TRUE(cgcomun_nombre(b, sizeof b, 5, "CPZ%s%02d", "LEY", 5));
    EXPECT_STREQ(b, "CPZLEY05");
    EXPECT_TRUE(cgcomun_nombre(b, sizeof b, 3, "PLACA%c%02d", 'L', 3));
    EXPECT_STREQ(b, "PLACAL03");
    EXPECT_TRUE(cgcomun_nombre(b, sizeof b, 1, "TST%02d%03d", 1, 999));
    EXPECT_STREQ(b, "TST01999");
    struct {
        const char *formato;
        int a, c;
    } malos[] = {{"PUNZO%02d", 100, 0}, {"TST%02d%03d", 1, 1000}, {"TST%02d%03d", 100, 1}, {"PUNZO%02d", -1, 0},
                 {"RESMED%02d", 100, 0}};
    for (const auto &m : malos) {
        SCOPED_TRACE(m.formato);
        const std::vector<std::string> cajas =
            prueba_informes([&] { EXPECT_FALSE(cgcomun_nombre(b, sizeof b, m.a, m.formato, m.a, m.c)); });
        EXPECT_EQ(cajas.size(), 1u);
        EXPECT_STREQ(b, "");
    }
}

/* ---------------------------------------------------------------- test plans */

// A small plot file on the drive: a w x h cm rectangle.
void plano_de_prueba(const std::string &ruta, double w)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(ruta.c_str());
    vplan_rectangulo(s, 0, 0, w, 0.5);
    vplan_cierra_salida(s);
}

// One plot file named ".fpl" in any case is one entry, copied at 1:50; a
// folder gives one entry a plot file of its own (a sub-folder's are not
// taken, nor a file that is not a plot file: said); each entry "Test 2".
TEST_F(PlanosDeFamilias, PlanosDePruebaDeUnFicheroYDeUnaCarpeta)
{
    std::filesystem::create_directories(unidad.en("PRUEBAS/SUB"));
    plano_de_prueba("/PRUEBAS/A.FPL", 1.0);
    plano_de_prueba("/PRUEBAS/B.FPL", 2.0);
    plano_de_prueba("/PRUEBAS/SUB/C.FPL", 3.0);
    UnidadPrueba::escribe(unidad.en("PRUEBAS/D.FPL"), "no es un dibujo");
    pl_tests_t p = {50};
    std::vector<std::string> l = lista([&](FILE *f) {
        EXPECT_EQ(cgtests_plano("/pruebas/a.Fpl", nullptr, "OBRA", 2, f, &p, nullptr, nullptr), 1);
    });
    ASSERT_GE(l.size(), 16u);
    EXPECT_EQ(l[0], "1, 0., 0., <VACIO>");
    EXPECT_EQ(l[4], "Test 2");
    EXPECT_EQ(l[13], "Test 2");
    EXPECT_EQ(l[14], "/usr/VELK/PLANOS/OBRA/TST02000.FPL");
    // 100 x 50 cm at 1:50: 2 x 1 cm
    EXPECT_EQ(l[8], "4");
    std::vector<std::string> esquinas(l.begin() + 9, l.begin() + 13);
    std::sort(esquinas.begin(), esquinas.end());
    EXPECT_EQ(esquinas.back(), "2.000000, 1.000000");

    std::vector<std::string> cajas = prueba_informes([&] {
        l = lista([&](FILE *f) { EXPECT_EQ(cgtests_plano("/PRUEBAS/", nullptr, "OBRA", 2, f, &p, nullptr, nullptr), 2); });
    });
    ASSERT_FALSE(cajas.empty());   // D.FPL is said by name
    EXPECT_TRUE(std::any_of(cajas.begin(), cajas.end(), [](const std::string &c) { return c.find("D.FPL") != std::string::npos; }));
    EXPECT_EQ(l[0], "2, 0., 0., <VACIO>");
    const std::vector<std::string> r = {"/usr/VELK/PLANOS/OBRA/TST02000.FPL", "/usr/VELK/PLANOS/OBRA/TST02001.FPL"};
    EXPECT_EQ(rutas(l), r);
    EXPECT_EQ(std::count(l.begin(), l.end(), "Test 2"), 4);   // each entry's name and its drawing's title
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/PLANOS/OBRA/TST02002.FPL")));
    EXPECT_FALSE(std::filesystem::exists(unidad.en("PRUEBAS/TST02000.FPL")));
}

// Sources refused with one message and an empty family: a missing plot file,
// a path that is neither a plot file nor a folder, a folder without plot
// files, the job's own plot folder (the copies' folder).
TEST_F(PlanosDeFamilias, PlanosDePruebaRechazados)
{
    std::filesystem::create_directories(unidad.en("VACIA"));
    UnidadPrueba::escribe(unidad.en("NOTAS.TXT"), "texto");
    plano_de_prueba("/usr/VELK/PLANOS/OBRA/TST01000.FPL", 1.0);
    pl_tests_t p = {1};
    for (const char *origen : {"/NOESTA.FPL", "/NOTAS.TXT", "/VACIA", "/usr/VELK/PLANOS/OBRA", ""}) {
        SCOPED_TRACE(origen);
        std::vector<std::string> l;
        const std::vector<std::string> cajas = prueba_informes([&] {
            l = lista([&](FILE *f) { EXPECT_EQ(cgtests_plano(origen, nullptr, "OBRA", 1, f, &p, nullptr, nullptr), 0); });
        });
        EXPECT_EQ(cajas.size(), 1u);
        EXPECT_EQ(l, VACIA);
    }
    EXPECT_FALSE(std::filesystem::exists(unidad.en("NOTAS.TXT.FPL")));
}

}   // namespace
