// Tests of the bar groupings of a slab mesh: the helpers (the label's
// alignment, equal bars of a grouping, the axes test, end marks, dashes,
// the label crossing), and groupings of the bottom H bars of a mesh file
// drawn into a floor sheet and on screen: the representative bar, the
// grouping line with its marks, no line for one alignment, the 5 cm and
// 6 cm spreads, waffle bars bar by bar, the distribution length, and the
// results file left as it was.
#include "dalagrup.h"

#include <gtest/gtest.h>

#include "prueba_planta_armado.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "confgce.h"
#include "dalmalla.h"
#include "dibplant.h"
#include "diarlopu.h"
#include "escalas.h"
#include "fal.h"
#include "genusfon.h"
#include "obra.h"
#include "obrapath.h"
#include "listas.h"
#include "panyo.h"
#include "planta.h"
#include "planuni.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planos.h"
#include "prueba_planta.h"
#include "prueba_trabex.h"
#include "velkdir.h"
#include "servplan.h"
#include "visarml.h"
#include "vplan.h"

namespace {

fal_t barra(double x0, double y0, double x1, double y1, int lugar = 1, double pI = 0, double pD = 0)
{
    fal_t f = {};
    f.xgi = x0, f.ygi = y0, f.xgd = x1, f.ygd = y1, f.numero_en_paquete = (int8_t)lugar, f.pataI = pI, f.pataD = pD;
    return f;
}

/* ---------------------------------------------------------------- helpers */

TEST(AyudasAgrupacion, AlineacionDelRotulo)
{
    struct caso_t {
        int n;
        char HoV, IoS;
        int tipo, lado, esperada;
    } casos[] = {
        {1, 'H', 'I', ARM_LOSA_MACIZA, 1, 1},  {3, 'H', 'I', ARM_LOSA_MACIZA, 1, 2},
        {4, 'H', 'I', ARM_LOSA_MACIZA, 1, 2},  {4, 'H', 'I', ARM_RETI, 1, 3},
        {4, 'H', 'I', ARM_RETI, -1, 2},        {4, 'V', 'S', ARM_RETI, 1, 3},
        {4, 'H', 'S', ARM_RETI, 1, 2},         {4, 'V', 'I', ARM_PREDETERMINADA, -1, 3},
        {3, 'H', 'I', ARM_RETI, 1, 2},
    };
    for (const caso_t &c : casos)
        EXPECT_EQ(dal_alineacion_rotulada(c.n, c.HoV, c.IoS, c.tipo, c.lado), c.esperada)
            << c.n << c.HoV << c.IoS << " kind " << c.tipo << " side " << c.lado;
}

// Lengths raised to 5 cm: 4.01 and 4.04 both 4.05; 4.00 and 4.03 differ;
// hooks rounded to cm must match; places compare only among themselves.
TEST(AyudasAgrupacion, TodasLasBarrasIguales)
{
    struct caso_t {
        std::vector<fal_t> barras;
        bool iguales;
    } casos[] = {
        {{barra(0, 0, 4.01, 0), barra(0, 1, 4.04, 1)}, true},
        {{barra(0, 0, 4.00, 0), barra(0, 1, 4.03, 1)}, false},
        {{barra(0, 0, 4, 0, 1, 0.2), barra(0, 1, 4, 1, 1, 0.204)}, true},
        {{barra(0, 0, 4, 0, 1, 0.2), barra(0, 1, 4, 1, 1, 0.21)}, false},
        {{barra(0, 0, 4, 0, 1), barra(0, 0, 3, 0, 2), barra(0, 1, 4, 1, 1), barra(0, 1, 3, 1, 2)}, true},
        {{barra(0, 0, 4, 0, 1), barra(0, 0, 3, 0, 2), barra(0, 1, 4, 1, 1), barra(0, 1, 4, 1, 2)}, false},
    };
    for (caso_t &c : casos) {
        prueba_encadena(c.barras);
        EXPECT_EQ(dal_todas_barras_de_agrupacion_iguales(c.barras.data(), 0, 1) != 0, c.iguales)
            << c.barras[1].xgd << " hook " << c.barras[1].pataI;
    }
}

TEST(AyudasAgrupacion, BarraParalelaAEjes)
{
    const double g = M_PI / 180;
    struct caso_t {
        double dx, dy;
        bool paralela;
    } casos[] = {
        {1, 0, true}, {0, 1, true}, {-1, 0, true}, {0, -1, true}, {1, std::tan(1.9 * g), true},
        {1, std::tan(2.1 * g), false}, {1, 1, false}, {1, std::tan(88.1 * g), true}, {-1, -0.01, true},
    };
    for (const caso_t &c : casos)
        EXPECT_EQ(dal_barra_paralela_a_ejes(c.dx, c.dy, nullptr) != 0, c.paralela) << c.dx << " " << c.dy;
}

// An end mark is five segments (four without its tail) and hands back its
// base point, two thirds of its size behind the tip.
TEST(AyudasAgrupacion, MarcaDeExtremo)
{
    BYTE capas[256] = {};
    dal_trazo_t t = {};
    t.capas = capas;
    const punto_t b = dal_marca_extremo(punto_t{1, 1}, 0.125, punto_t{0, 1}, &t, FALSO);
    EXPECT_EQ(t.lineas.size(), 5u);
    EXPECT_NEAR(b.x, 1, 1e-12);
    EXPECT_NEAR(b.y, 1 - 0.67 * 0.125, 1e-12);
    t.lineas.clear();
    dal_marca_extremo(punto_t{1, 1}, 0.125, punto_t{0, 1}, &t, CIERTO);
    EXPECT_EQ(t.lineas.size(), 4u);
}

// Dashes between n bars leave a gap at every bar.
TEST(AyudasAgrupacion, TroceaLinea)
{
    struct caso_t {
        int n, tipo;
        size_t trozos;
    } casos[] = {{4, ARM_LOSA_MACIZA, 3}, {4, ARM_RETI, 6}, {2, ARM_LOSA_CIM, 1}, {1, ARM_RETI, 1}};
    for (const caso_t &c : casos) {
        dal_segmentos_t l;
        dal_trocea_linea(punto_t{0, 0}, punto_t{0, 0.75}, c.n, &l, c.tipo);
        ASSERT_EQ(l.size(), c.trozos) << c.n << " kind " << c.tipo;
        if (c.n < 2) continue;
        for (const auto &s : l)
            for (int k = 0; k < c.n; k++) {
                const double y = 0.75 * k / (c.n - 1);
                EXPECT_FALSE(std::min(s.first.y, s.second.y) <= y && y <= std::max(s.first.y, s.second.y))
                    << "a dash over bar " << k;
            }
    }
}

// A solid slab's line: two marks and the dashes; a waffle line between two
// bars keeps its start without a mark; coinciding waffle ends draw nothing.
TEST(AyudasAgrupacion, LineaDeAgrupacion)
{
    BYTE capas[256] = {};
    struct caso_t {
        punto_t q;
        int tipo, n;
        BOOL con_linea;
        size_t segmentos;
    } casos[] = {
        {{0, 0.75}, ARM_LOSA_MACIZA, 4, CIERTO, 10 + 3},
        {{0, 0.75}, ARM_LOSA_MACIZA, 4, FALSO, 10},
        {{0, 0.75}, ARM_RETI, 2, CIERTO, 5 + 2},
        {{0, 0}, ARM_RETI, 2, CIERTO, 0},
        {{0, 0}, ARM_LOSA_MACIZA, 2, FALSO, 10},
    };
    for (const caso_t &c : casos) {
        dal_trazo_t t = {};
        t.capas = capas;
        dal_linea_agrupacion(punto_t{0, 0}, c.q, 0, 1, &t, c.tipo, c.n, c.con_linea, DAL_TAM_MARCA);
        EXPECT_EQ(t.lineas.size(), c.segmentos) << "kind " << c.tipo << " n " << c.n;
    }
    // the solid line reaches 0.12 m beyond each end
    dal_trazo_t t = {};
    t.capas = capas;
    dal_linea_agrupacion(punto_t{0, 0}, punto_t{0, 0.75}, 0, 1, &t, ARM_LOSA_MACIZA, 4, FALSO, DAL_TAM_MARCA);
    double ymin = 1e9, ymax = -1e9;
    for (const auto &s : t.lineas)
        ymin = std::min({ymin, s.first.y, s.second.y}), ymax = std::max({ymax, s.first.y, s.second.y});
    EXPECT_NEAR(ymin, -0.12, 1e-9);
    EXPECT_NEAR(ymax, 0.87, 1e-9);
}

// Without a label, the middle of the bar; a line through the label meets
// it there; one beside it goes through the label's first gap.
TEST(AyudasAgrupacion, CruceConElRotulo)
{
    punto_t c;
    ASSERT_TRUE(dal_punto_cruce_texto("", punto_t{2, 0.5}, 0.1, 0, 1, punto_t{0, 0}, punto_t{4, 0}, punto_t{0, 1},
                                      punto_t{0, 1}, nullptr, 'H', 0, 0, &c));
    EXPECT_NEAR(c.x, 2, 1e-12);
    ASSERT_TRUE(dal_punto_cruce_texto("3[12]", punto_t{2, 0.5}, 0.1, 0, 1, punto_t{2.05, 0}, punto_t{4, 0},
                                      punto_t{0, 1}, punto_t{0, 1}, nullptr, 'H', 0, 0, &c));
    EXPECT_NEAR(c.x, 2.05, 1e-12);
    EXPECT_NEAR(c.y, 0.5, 1e-12);
    // "312" is 0.24 m long at 0.1: from 1.88; its first gap at 1.96
    ASSERT_TRUE(dal_punto_cruce_texto("3[12]", punto_t{2, 0.5}, 0.1, 0, 1, punto_t{1, 0}, punto_t{1.5, 0},
                                      punto_t{0, 1}, punto_t{0, 1}, nullptr, 'H', 0, 0, &c));
    EXPECT_NEAR(c.x, 1.96, 1e-12);
    EXPECT_NEAR(dal_posicion_en_modulo(punto_t{1, 1}, nullptr, 'H'), 1, 0);
}

// The hook states decide which line across the bar is tried: the one
// through an end with a hook is not, and with a hook at the start the
// label is walked from its end.  "312" at 0.1 runs from 1.88 to 2.12, its
// gaps at 1.96 and 2.04.
TEST(AyudasAgrupacion, CruceSegunLosGanchos)
{
    struct caso_t {
        const char *nombre;
        double inicio, fin;   // x of the two line points, at y 0
        punto_t dir2;
        int gI, gD;
        double x, y;          // the crossing
    } casos[] = {
        {"through the start", 2.05, 1.90, {0, 1}, DAL_SIN_GANCHO, DAL_SIN_GANCHO, 2.05, 0.5},
        {"start hooked: through the end", 2.05, 1.90, {0, 1}, DAL_GANCHO, DAL_SIN_GANCHO, 1.90, 0.5},
        {"a level-change hook counts too", 2.05, 1.90, {0, 1}, DAL_GANCHO_DESNIVEL, DAL_SIN_GANCHO, 1.90, 0.5},
        {"both hooked: the label's last gap", 2.05, 1.90, {0, 1}, DAL_GANCHO, DAL_GANCHO, 2.04, 0.5},
        {"end hooked, start misses: first gap", 1.0, 2.0, {0, 1}, DAL_SIN_GANCHO, DAL_GANCHO, 1.96, 0.5},
        {"neither line meets it", 1.0, 1.5, {0, 1}, DAL_SIN_GANCHO, DAL_SIN_GANCHO, 1.96, 0.5},
        {"the end's line along the second direction", 1.0, 1.5, {1, 1}, DAL_GANCHO, DAL_SIN_GANCHO, 2.0, 0.5},
    };
    for (const caso_t &c : casos) {
        punto_t r;
        ASSERT_TRUE(dal_punto_cruce_texto("3[12]", punto_t{2, 0.5}, 0.1, 0, 1, punto_t{c.inicio, 0}, punto_t{c.fin, 0},
                                          punto_t{0, 1}, c.dir2, nullptr, 'H', c.gI, c.gD, &r))
            << c.nombre;
        EXPECT_NEAR(r.x, c.x, 1e-9) << c.nombre;
        EXPECT_NEAR(r.y, c.y, 1e-9) << c.nombre;
    }
    EXPECT_EQ(dal_estado_gancho(0, 1), DAL_SIN_GANCHO);
    EXPECT_EQ(dal_estado_gancho(0.2, 0), DAL_GANCHO);
    EXPECT_EQ(dal_estado_gancho(0.2, 1), DAL_GANCHO_DESNIVEL);
}

/* ---------------------------------------------------------------- a mesh with groupings */

class Agrupaciones : public PruebaPlantaArmado {
protected:
    void SetUp() override
    {
        PruebaPlantaArmado::SetUp();
        losa_con_malla();
        opciones_vistas_armados_t *o = confgce_opciones_vistas_armados();
        o->linea_agrupacion[0] = o->linea_agrupacion[1] = CIERTO;
        o->reticular_agrupadas[0] = o->reticular_agrupadas[1] = FALSO;
        vdir_crea_directorios_de_fichero("/PLANOS/AGRU.FPL");
    }
    std::string ruta_malla()
    {
        char *r = opath_ruta_fichero(vdefObra.nombre, "RES", "MA001.ALO", FALSO);
        std::string s = r;
        free(r);
        return s;
    }
    std::string bytes_malla()
    {
        char sistema[VELK_MAX_PATH];
        vdir_ruta_sistema(ruta_malla().c_str(), sistema);
        std::ifstream f(sistema, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    // One grouping of bottom H bars, one alignment a bar of the given length
    // from x = 0 at y = 1 + 0.25 a; no record carries the label.
    void graba_malla(const std::vector<double> &largos, char clase = 'L', int cada = 150)
    {
        graba_malla_con(largos, clase, cada, 0.25, 7, {});
    }
    // The same with the alignments paso apart in y, the end key of the
    // grouping (7: one line) and, per alignment, a second bundle place
    // from x = inicio2[a] to the alignment's length less 0.5.
    void graba_malla_con(const std::vector<double> &largos, char clase, int cada, double paso, int claveD,
                         const std::vector<double> &inicio2, double pataI = 0)
    {
        const std::string r = ruta_malla();
        vdir_crea_directorios_de_fichero("/OBRAS/PRUEBA.Q8A");
        vdir_crea_directorios_de_fichero(r.c_str());
        int nl = 1, nh = (int)largos.size(), nv = 0;
        ASSERT_TRUE(fal_abre_ruta(r.c_str(), 'E', &nl, &nh, &nv, nullptr));
        for (size_t a = 0; a < largos.size(); a++) {
            const double y = 1 + paso * (double)a;
            ASSERT_TRUE(fal_anyade_barra((int)a, 'H', 'I', 0, cada, pataI, 0, 0, y, largos[a], y, 7, claveD, 1, clase,
                                        2, y, 3, y, 0, 0, -1, -1, 0, 0, 0));
            if (a < inicio2.size()) {
                ASSERT_TRUE(fal_anyade_barra((int)a, 'H', 'I', 0, cada, 0, 0, inicio2[a], y, largos[a] - 0.5, y, 7,
                                            claveD, 2, clase, 2, y, 3, y, 0, 0, -1, -1, 0, 0, 0));
            }
        }
        fal_cierra_fichero();
    }
    defplano_planta_t plano()
    {
        defplano_planta_t p = prueba_plano_planta();
        p.armadura.con = 1;
        p.aref_diam.con = 1;
        p.aref_long_inf.con = 1;
        p.aref_lin_igual.con = 1;
        p.aref_distribucion.con = 1;
        return p;
    }
    // The grouping drawn straight into a drawing with every layer on and no
    // channel: only what it computes.
    dal_agrupacion_resultado_t dibuja_directo(int tipoMalla, int marcas = 0)
    {
        dal_agrupacion_resultado_t r = {};
        int nl = 0, nh = 0, nv = 0, agru[4] = {};
        EXPECT_TRUE(fal_abre_fichero(vdefObra.nombre, 1, 'L', &nl, &nh, &nv, agru));
        EXPECT_EQ(agru[0], 1);
        fal_t *cadena = nullptr;
        int miembros = 0, gI = 0, gD = 0;
        EXPECT_TRUE(fal_lee_agrupacion(1, 'H', 'I', &cadena, &miembros, &gI, &gD));
        static BYTE capas[256];
        memset(capas, 1, sizeof capas);
        dal_parametros_t p = {};
        p.modo = DAL_DIBUJAR, p.coseno = 1, p.HoV = 'H', p.IoS = 'I', p.separacion = 0.01, p.desplazamiento = 0.05;
        p.capas = capas, p.capa_barras = EL_ARMLOS_HI, p.capa_textos = EL_TARMLOS_HI, p.tipoMalla = tipoMalla;
        p.nAgrupacion = 1, p.nPaquetes = 1, p.nMalla = 1, p.divEscala = 1, p.planta = pl_, p.acero = -1;
        p.marcas = marcas;
        dal_dibuja_agrupaciones(cadena, &p, gI, gD, &r);
        fal_libera_barras(cadena);
        fal_cierra_fichero();
        return r;
    }
    // The grouping drawn into a floor sheet by the sheet's slab
    // reinforcement slot, with the sheet's channel and pens: what it drew
    // and computed.
    static inline int s_tipo = 0;
    static inline planta_uni_t *s_planta = nullptr;
    static inline dal_agrupacion_resultado_t s_resultado = {};
    static void en_hoja(vplan_salida_t *salida, planta_uni_t *, const BYTE *plumas, const defplano_planta_t *, int16_t,
                        int32_t divEscala)
    {
        int nl = 0, nh = 0, nv = 0, agru[4] = {};
        if (plumas == nullptr || !fal_abre_fichero(vdefObra.nombre, 1, 'L', &nl, &nh, &nv, agru)) return;
        fal_t *cadena = nullptr;
        int miembros = 0, gI = 0, gD = 0;
        if (fal_lee_agrupacion(1, 'H', 'I', &cadena, &miembros, &gI, &gD)) {
            dal_parametros_t p = {};
            p.salida = salida, p.modo = DAL_DIBUJAR, p.coseno = 1, p.HoV = 'H', p.IoS = 'I';
            p.separacion = 0.01, p.desplazamiento = 0.05, p.capas = plumas, p.capa_barras = EL_ARMLOS_HI;
            p.capa_textos = EL_TARMLOS_HI, p.tipoMalla = s_tipo, p.nAgrupacion = 1, p.nPaquetes = 1, p.nMalla = 1;
            p.divEscala = divEscala, p.planta = s_planta, p.acero = -1;
            dal_dibuja_agrupaciones(cadena, &p, gI, gD, &s_resultado);
        }
        fal_libera_barras(cadena);
        fal_cierra_fichero();
    }
    dal_agrupacion_resultado_t dibuja_en_hoja(int tipoMalla)
    {
        const sp_servicios_t antes = *sp_servicios();
        sp_servicios_t s = antes;
        s.dibuja_armados = en_hoja;
        sp_registra_servicios(&s);
        s_tipo = tipoMalla, s_planta = pl_, s_resultado = dal_agrupacion_resultado_t{};
        defplano_planta_t p = plano();
        p.aref_distribucion.con = 0;
        EXPECT_EQ(prueba_hoja_fpl("/PLANOS/DIRECTO.FPL", pl_, &p, 50), 1);
        sp_registra_servicios(&antes);
        return s_resultado;
    }
};

// Four equal alignments: one representative bar on the bar layer, the
// grouping line with marks and a bar mark circle on the grouping-line
// layer, the distribution length "100" (4 x 25 cm); the mesh file is the
// same byte for byte after the drawing.
TEST_F(Agrupaciones, CuatroAlineacionesEnHoja)
{
    graba_malla({4, 4, 4, 4});
    const std::string antes = bytes_malla();
    dap_registra();
    defplano_planta_t p = plano();
    ASSERT_EQ(prueba_hoja_fpl("/PLANOS/AGRU.FPL", pl_, &p, 50), 1);
    const prueba_fpl_t f = prueba_lee_fpl("/PLANOS/AGRU.FPL");
    EXPECT_EQ(f.lineas_de(EL_ARMLOS_HI), 1);
    EXPECT_GE(f.lineas_de(EL_LIN_AGRUP_HI), 10 + 3);   // two end marks and the dashes
    EXPECT_EQ(f.circulos_de(EL_LIN_AGRUP_HI), 1);
    int repartos = 0;
    for (const prueba_texto_fpl_t &t : f.textos)
        if (t.capa == EL_COTASAGRULOS_HI) {
            repartos++;
            EXPECT_EQ(t.texto, "100");
        }
    EXPECT_EQ(repartos, 1);
    EXPECT_EQ(bytes_malla(), antes);
    // the line layers off: bars and labels still, no line
    p.aref_lin_igual.con = 0;
    p.aref_distribucion.con = 0;
    ASSERT_EQ(prueba_hoja_fpl("/PLANOS/AGRU2.FPL", pl_, &p, 50), 1);
    const prueba_fpl_t g = prueba_lee_fpl("/PLANOS/AGRU2.FPL");
    EXPECT_EQ(g.lineas_de(EL_ARMLOS_HI), 1);
    EXPECT_EQ(g.lineas_de(EL_LIN_AGRUP_HI), 0);
    EXPECT_EQ(g.textos_de(EL_COTASAGRULOS_HI), 0);
}

// A grouping of one alignment draws its bar and no grouping line: only the
// bar line's own distribution line (two end marks and one dash, 0.05 m
// marks, from the bar to its label), no bar mark circle, no length.
TEST_F(Agrupaciones, UnaAlineacionSinLinea)
{
    graba_malla({4});
    dap_registra();
    defplano_planta_t p = plano();
    ASSERT_EQ(prueba_hoja_fpl("/PLANOS/AGRU.FPL", pl_, &p, 50), 1);
    const prueba_fpl_t f = prueba_lee_fpl("/PLANOS/AGRU.FPL");
    EXPECT_EQ(f.lineas_de(EL_ARMLOS_HI), 1);
    EXPECT_EQ(f.lineas_de(EL_LIN_AGRUP_HI), 5 + 5 + 1);
    EXPECT_EQ(f.circulos_de(EL_LIN_AGRUP_HI), 0);
    EXPECT_EQ(f.textos_de(EL_COTASAGRULOS_HI), 0);
    // the distribution line runs across the bar (x constant) near its middle
    int a_traves = 0;
    for (const auto &l : f.lineas)
        if (l[4] == EL_LIN_AGRUP_HI && std::fabs(l[0] - l[2]) < 1e-9 && std::fabs(l[1] - l[3]) * 50 > 0.03 &&
            std::fabs(l[0] * 50 - 2) < 0.5)
            a_traves++;
    EXPECT_EQ(a_traves, 1);
}

// Spreads of length: up to 5 cm the place is equal and its mark takes the
// longest length; 6 cm is not, and the mark takes the mean of the lengths
// rounded up by the slab options' 5 cm step (4.06 m counts 4.10 m).  Three
// alignments without a label give it to the second.
TEST_F(Agrupaciones, DiferenciasDeLongitud)
{
    struct caso_t {
        std::vector<double> largos;
        bool iguales;
        int longitud;
    } casos[] = {
        {{4.00, 4.05, 4.00}, true, 405},
        {{4.00, 4.06, 4.00}, false, 403},
        {{4.00, 4.00, 4.00}, true, 400},
    };
    for (const caso_t &c : casos) {
        graba_malla(c.largos);
        const dal_agrupacion_resultado_t r = dibuja_directo(ARM_LOSA_MACIZA);
        EXPECT_EQ(r.alineaciones, 3);
        EXPECT_EQ(r.rotulada, 2);
        EXPECT_EQ(r.iguales != 0, c.iguales) << c.largos[1];
        EXPECT_EQ(r.longitud[0], c.longitud) << c.largos[1];
        EXPECT_FALSE(r.barra_a_barra);
    }
}

// The bar mark of a 5 cm spread is of the longest bar, in the sheet's marks.
TEST_F(Agrupaciones, MarcaConLaLongitudMayor)
{
    graba_malla({4.00, 4.05, 4.00});
    dap_inicia_marcas();
    dibuja_directo(ARM_LOSA_MACIZA, 1);
    ASSERT_EQ(dap_marcas().size(), 1u);
    EXPECT_EQ(dap_marcas()[0].longitud, 405);
    dap_libera_marcas();
}

// Waffle groupings with grouped waffle bars shown are drawn bar by bar
// without a grouping line; with bars of different length shown, a grouping
// of unequal bars too; otherwise as one representative.
TEST_F(Agrupaciones, ReticularBarraABarra)
{
    opciones_vistas_armados_t *o = confgce_opciones_vistas_armados();
    struct caso_t {
        std::vector<double> largos;
        BOOL agrupadas, distinta;
        bool barra_a_barra;
    } casos[] = {
        {{4, 4, 4, 4}, CIERTO, FALSO, true},
        {{4, 4.1, 4, 4}, FALSO, CIERTO, true},
        {{4, 4.02, 4, 4}, FALSO, CIERTO, true},   // equal by 6 cm, not by 5 cm steps
        {{4, 4.1, 4, 4}, FALSO, FALSO, false},
    };
    for (const caso_t &c : casos) {
        // waffle alignments of a grouping are three apart
        const std::string r = ruta_malla();
        vdir_crea_directorios_de_fichero(r.c_str());
        int nl = 1, nh = 10, nv = 0;
        ASSERT_TRUE(fal_abre_ruta(r.c_str(), 'E', &nl, &nh, &nv, nullptr));
        for (size_t k = 0; k < c.largos.size(); k++) {
            const double y = 1 + 0.75 * (double)k;
            ASSERT_TRUE(fal_anyade_barra(3 * (int)k, 'H', 'I', 0, 2, 0, 0, 0, y, c.largos[k], y, 7, 7, 1, 'R', 2, y,
                                        2, y, 0, 0, -1, -1, 0, 0, 0));
        }
        fal_cierra_fichero();
        o->reticular_agrupadas[0] = c.agrupadas;
        o->reticular_distinta_longitud[0] = c.distinta;
        const dal_agrupacion_resultado_t res = dibuja_directo(ARM_RETI);
        EXPECT_EQ(res.alineaciones, 4);
        EXPECT_EQ(res.barra_a_barra != 0, c.barra_a_barra) << c.largos[1] << c.agrupadas << c.distinta;
        if (c.barra_a_barra) {
            EXPECT_EQ(res.lineas, 0);
        }
    }
}

// A run with a sixth bundle place is reported and left undrawn.
TEST_F(Agrupaciones, MasDeCincoLugares)
{
    std::vector<fal_t> v;
    for (int k = 1; k <= 6; k++) v.push_back(barra(0, 1, 4, 1, k));
    for (fal_t &f : v) f.nAgrupacion = FAL_FICTICIA;
    prueba_encadena(v);
    BYTE capas[256];
    memset(capas, 1, sizeof capas);
    dal_parametros_t p = {};
    p.coseno = 1, p.HoV = 'H', p.IoS = 'I', p.capas = capas, p.capa_barras = EL_ARMLOS_HI,
    p.capa_textos = EL_TARMLOS_HI, p.tipoMalla = ARM_PREDETERMINADA, p.nAgrupacion = FAL_FICTICIA, p.divEscala = 1;
    dal_agrupacion_resultado_t r = {};
    const std::vector<std::string> cajas = prueba_informes([&] { dal_dibuja_agrupaciones(v.data(), &p, 0, 0, &r); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("more than five bundle places"), std::string::npos) << cajas[0];
    EXPECT_TRUE(r.abortada);
    EXPECT_EQ(r.alineaciones, 0);
}

// On screen: the grouping line crosses the gap between the third and the
// fourth alignment, where no bar is drawn.
TEST_F(Agrupaciones, LineaEnPantalla)
{
    graba_malla({4, 4, 4, 4});
    const std::string antes = bytes_malla();
    dap_registra();
    pantalla_planta_t pantalla;
    abre_pantalla(&pantalla);
    opciones_vistas_armados_t *v = confgce_opciones_vistas_armados();
    dp_capas()->armado_losas(vplan_salida_actual(), pl_);
    EXPECT_GT(pantalla_planta_tinta(0.5, 1.26, 3.5, 1.42), 0);   // the representative bar
    EXPECT_GT(pantalla_planta_tinta(1.0, 1.58, 3.0, 1.67), 0);   // the line's dash past it
    EXPECT_EQ(pantalla_planta_tinta(0.5, 1.76, 1.5, 1.85), 0);   // no bar of the fourth alignment
    pantalla_planta_blanco();
    v->linea_agrupacion[1] = FALSO;
    dp_capas()->armado_losas(vplan_salida_actual(), pl_);
    EXPECT_EQ(pantalla_planta_tinta(1.0, 1.58, 3.0, 1.67), 0);
    pantalla_planta_cierra(&pantalla);
    EXPECT_EQ(bytes_malla(), antes);
}

// The grouping line runs to the left of the bars whichever way the
// alignments are numbered; from the representative's outermost bars; a
// second line when the grouping's keys differ; the mesh's first panel for
// waffle drawings.
TEST_F(Agrupaciones, PasosDeLaLineaDeAgrupacion)
{
    struct caso_t {
        const char *nombre;
        double paso;                 // alignments apart in y
        int claveD;                  // 7: one line; another: two
        std::vector<double> inicio2; // second bundle places
        int tipo;
        int lineas;
        double barra0, barra1;       // x the line is sought from
        bool panyo;
    } casos[] = {
        {"numbered upwards", 0.25, 7, {}, ARM_LOSA_MACIZA, 1, 0, 4, false},
        {"numbered downwards", -0.25, 7, {}, ARM_LOSA_MACIZA, 1, 0, 4, false},
        {"a second place starting further out", 0.25, 7, {-0.3, -0.3, -0.3}, ARM_LOSA_MACIZA, 1, -0.3, 4, false},
        {"a second place inside", 0.25, 7, {0.4, 0.4, 0.4}, ARM_LOSA_MACIZA, 1, 0, 4, false},
        {"two keys: a second line", 0.25, 8, {}, ARM_LOSA_MACIZA, 2, 0, 4, false},
        {"waffle: the first panel of the mesh", 0.75, 7, {}, ARM_RETI, 1, 0, 4, true},
    };
    opciones_vistas_armados_t *o = confgce_opciones_vistas_armados();
    o->reticular_agrupadas[0] = o->reticular_distinta_longitud[0] = FALSO;
    for (const caso_t &c : casos) {
        // waffle alignments of a grouping are three apart
        const size_t n = 3;
        std::vector<double> largos(c.tipo == ARM_RETI ? 3 * n - 2 : n, 4.0);
        if (c.tipo == ARM_RETI) {
            const std::string r = ruta_malla();
            vdir_crea_directorios_de_fichero(r.c_str());
            int nl = 1, nh = 10, nv = 0;
            ASSERT_TRUE(fal_abre_ruta(r.c_str(), 'E', &nl, &nh, &nv, nullptr));
            for (size_t k = 0; k < n; k++) {
                const double y = 1 + c.paso * (double)k;
                ASSERT_TRUE(fal_anyade_barra(3 * (int)k, 'H', 'I', 0, 2, 0, 0, 0, y, 4, y, 7, 7, 1, 'R', 2, y, 2, y, 0,
                                            0, -1, -1, 0, 0, 0));
            }
            fal_cierra_fichero();
        } else graba_malla_con(largos, 'L', 150, c.paso, c.claveD, c.inicio2);
        const dal_agrupacion_resultado_t r = dibuja_en_hoja(c.tipo);
        ASSERT_EQ(r.alineaciones, 3) << c.nombre;
        EXPECT_EQ(r.lineas_agrupacion, c.lineas) << c.nombre;
        EXPECT_NEAR(r.barra[0].x, c.barra0, 1e-6) << c.nombre;   // stored as floats
        EXPECT_NEAR(r.barra[1].x, c.barra1, 1e-6) << c.nombre;
        EXPECT_EQ(r.con_panyo != 0, c.panyo) << c.nombre;
        // from the lowest alignment's bar to the highest one's
        const double ymin = std::min(1.0, 1 + 2 * c.paso), ymax = std::max(1.0, 1 + 2 * c.paso);
        EXPECT_NEAR(r.linea[0].y, ymin, 1e-6) << c.nombre;
        EXPECT_NEAR(r.linea[1].y, ymax, 1e-6) << c.nombre;
        if (c.lineas == 2) {
            EXPECT_NEAR(r.linea2[0].y, ymin, 1e-6) << c.nombre;
            EXPECT_NEAR(r.linea2[1].y, ymax, 1e-6) << c.nombre;
            EXPECT_GT(std::fabs(r.linea2[0].x - r.linea[0].x), 0.01) << c.nombre << ": the two lines apart";
        }
    }
}

// The second line in a sheet: the grouping-line layer holds the marks and
// dashes of both lines.
TEST_F(Agrupaciones, SegundaLineaEnHoja)
{
    dap_registra();
    defplano_planta_t p = plano();
    p.aref_distribucion.con = 0;
    int lineas[2] = {};
    for (int k = 0; k < 2; k++) {
        graba_malla_con({4, 4, 4, 4}, 'L', 150, 0.25, k == 0 ? 7 : 8, {});
        ASSERT_EQ(prueba_hoja_fpl("/PLANOS/AGRU.FPL", pl_, &p, 50), 1);
        lineas[k] = prueba_lee_fpl("/PLANOS/AGRU.FPL").lineas_de(EL_LIN_AGRUP_HI);
    }
    EXPECT_EQ(lineas[1], 2 * lineas[0]);
}

// A panel's outline bounds the gaps of the label a line may cross: a label
// well inside the floor's slab gives its first gap, one outside its point.
TEST_F(Agrupaciones, HuecoDentroDelPanyo)
{
    uint16_t nr = 0;
    lista_t **recs = pa_obtiene_recs(&nr, pa_, 0, nullptr);
    ASSERT_GE(nr, 1);
    const lista_t *c = recs[0];
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (nodo_lista_t *n = l_primero(c); n != nullptr; n = l_siguiente(n, c)) {
        const punto_t *q = static_cast<const punto_t *>(l_dato(n));
        x0 = std::min(x0, q->x), y0 = std::min(y0, q->y), x1 = std::max(x1, q->x), y1 = std::max(y1, q->y);
    }
    pa_libera_array_recs(recs, nr);
    const punto_t centro = {(x0 + x1) / 2, (y0 + y1) / 2}, fuera = {x1 + 5, y1 + 5};
    struct caso_t {
        punto_t punto;
        double dx;   // the crossing from the label point
    } casos[] = {{centro, -0.04}, {fuera, 0}};
    for (const caso_t &k : casos) {
        punto_t r;
        ASSERT_TRUE(dal_punto_cruce_texto("3[12]", k.punto, 0.1, 0, 1, punto_t{k.punto.x - 5, 0},
                                          punto_t{k.punto.x - 4, 0}, punto_t{0, 1}, punto_t{0, 1}, pa_, 'H', 0, 0, &r));
        EXPECT_NEAR(r.x, k.punto.x + k.dx, 1e-9);
        EXPECT_NEAR(r.y, k.punto.y, 1e-9);
    }
    EXPECT_EQ(dal_primer_panyo_malla(pl_, 1), pa_);
    EXPECT_EQ(dal_primer_panyo_malla(pl_, 2), nullptr);
}

}  // namespace
