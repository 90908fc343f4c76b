// Tests of the waffle domes: the counts of a rectangular panel, an L-shaped
// one and one with a small hole worked by hand cell by cell for 1, 2, 4 and
// 6 pieces; the edge cases and the bad panels as a table; the sheet through
// the recording device and into a plot file (layers, pens, line type, the
// divisor); pixels of an outline and a dashed division on a headless
// screen; the slots of the floor drawing; the index against the plain scan.
#include "dibcaset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "atrib.h"
#include "bucledlg.h"
#include "caseton.h"
#include "dibplant.h"
#include "escalas.h"
#include "obra.h"
#include "panyo.h"
#include "planfpx.h"
#include "planta.h"
#include "planunip.h"
#include "plat_pantalla.h"
#include "plotvars.h"
#include "prueba_dispositivo.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planos.h"
#include "prueba_planta.h"
#include "prueba_trabex.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigueta.h"
#include "vplan.h"
#include "vplan_atributos.h"

namespace {

typedef std::vector<std::pair<double, double>> poligono_t;

// A waffle panel as the slab model leaves it: contours, and ribs along the
// grid lines through its reference point cut to the panel (outline less
// holes), in the panel's local axes turned by its angle.
struct reticular_t {
    std::vector<poligono_t> recintos;
    double distX = 0.8, distY = 0.8, anchoX = 0.12, anchoY = 0.12;
    int piezas = 1;
    double angulo = 0.0, angulo_nervios = 0.0;   // ribs may deviate from the panel
    double ox = 0.0, oy = 0.0;
    bool nervios = true;
    const char *caseton = "CASPRU";
};

void gira(double x, double y, double a, double *gx, double *gy)
{
    *gx = x * std::cos(a) - y * std::sin(a);
    *gy = x * std::sin(a) + y * std::cos(a);
}

// The stretches of the line v = valor (v the local y when horizontal) inside
// the region of the contours (even-odd).
std::vector<std::pair<double, double>> tramos(const std::vector<poligono_t> &locales, double valor, bool horizontal)
{
    std::vector<double> cortes;
    for (const poligono_t &r : locales)
        for (size_t i = 0; i < r.size(); i++) {
            auto [ax, ay] = r[i];
            auto [bx, by] = r[(i + 1) % r.size()];
            if (!horizontal) std::swap(ax, ay), std::swap(bx, by);
            if ((ay > valor) != (by > valor)) cortes.push_back(ax + (valor - ay) * (bx - ax) / (by - ay));
        }
    std::sort(cortes.begin(), cortes.end());
    std::vector<std::pair<double, double>> r;
    for (size_t i = 0; i + 1 < cortes.size(); i += 2) r.push_back({cortes[i], cortes[i + 1]});
    return r;
}

panyo_t *crea_reticular(const reticular_t &d, planta_uni_t *pl)
{
    lista_t *trozos = l_crear();
    panyo_t *pa = pa_crea(PANYO_RETICULAR, 0.0, 0.0, 0.30, p_crea(d.ox, d.oy), d.angulo, trozos, d.caseton, 0, 0, pl);
    l_destruir(trozos);
    pa->reticula[0] = (uint16_t)std::lround(d.distX * 1000), pa->reticula[1] = (uint16_t)std::lround(d.distY * 1000);
    pa->nervios[0] = (uint16_t)std::lround(d.anchoX * 1000), pa->nervios[1] = (uint16_t)std::lround(d.anchoY * 1000);
    pa->mins[2] = (uint8_t)d.piezas;
    lista_t **recs = static_cast<lista_t **>(mem_calloc(d.recintos.size(), sizeof(lista_t *)));
    for (size_t i = 0; i < d.recintos.size(); i++) {
        recs[i] = l_crear();
        for (auto [x, y] : d.recintos[i]) l_insertar_cola(p_crea(x, y), recs[i]);
    }
    pa_asigna_recs(recs, (uint16_t)d.recintos.size(), pa, CIERTO);
    if (pa->viguetas == NULL) pa->viguetas = l_crear();
    if (d.nervios && !d.recintos.empty()) {
        // the contours in the ribs' axes, about the reference point
        std::vector<poligono_t> locales;
        double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
        for (const poligono_t &r : d.recintos) {
            poligono_t l;
            for (auto [x, y] : r) {
                double lx, ly;
                gira(x - d.ox, y - d.oy, -d.angulo_nervios, &lx, &ly);
                l.push_back({lx, ly});
                xmin = std::min(xmin, lx), xmax = std::max(xmax, lx), ymin = std::min(ymin, ly), ymax = std::max(ymax, ly);
            }
            locales.push_back(l);
        }
        auto nervio = [&](double x1, double y1, double x2, double y2, char id) {
            double a, b, c, e;
            gira(x1, y1, d.angulo_nervios, &a, &b);
            gira(x2, y2, d.angulo_nervios, &c, &e);
            l_insertar_cola(vt_crea(p_crea(a + d.ox, b + d.oy), p_crea(c + d.ox, e + d.oy), id), pa->viguetas);
        };
        for (int i = (int)std::ceil(ymin / d.distY); i * d.distY <= ymax; i++)
            for (auto [a, b] : tramos(locales, i * d.distY, true)) nervio(a, i * d.distY, b, i * d.distY, '8');
        for (int i = (int)std::ceil(xmin / d.distX); i * d.distX <= xmax; i++)
            for (auto [a, b] : tramos(locales, i * d.distX, false)) nervio(i * d.distX, a, i * d.distX, b, '9');
    }
    l_insertar_cola(pa, pl->panyos);
    return pa;
}

// Rectangle [0.1, 3.3] x [0.1, 2.5] on the 0.8 grid through the origin: 5 by
// 4 cells, 6 whole domes.
const poligono_t RECTANGULO = {{0.1, 0.1}, {3.3, 0.1}, {3.3, 2.5}, {0.1, 2.5}};
// The same less [2.0, 3.3] x [1.2, 2.5]: 16 cells, 2 whole domes.
const poligono_t ELE = {{0.1, 0.1}, {3.3, 0.1}, {3.3, 1.2}, {2.0, 1.2}, {2.0, 2.5}, {0.1, 2.5}};
// A small hole in the middle of cell (1, 1).
const poligono_t HUECO = {{1.1, 1.1}, {1.3, 1.1}, {1.3, 1.3}, {1.1, 1.3}};

// The rib at y = 1.6 (the second one made).
vigueta_t *segundo_nervio(panyo_t *pa)
{
    return (vigueta_t *)l_dato(l_siguiente(l_primero(pa_viguetas(pa)), pa_viguetas(pa)));
}

struct cuentas_t {
    int32_t perdido, completos, parciales;
};

class Casetones : public PruebaPlanta {
protected:
    planta_uni_t *pl_ = nullptr;

    void SetUp() override
    {
        PruebaPlanta::SetUp();
        obra_libera(&vdefObra);
        prueba_trabex_crea_obra(&vdefObra, "/OBRAS/PRUEBA.Q8A");
        pl_ = planta();
        vdir_crea_directorio_si_no_existe("/OBRAS");
        graba_caseton("CASPRU", 'P');
        graba_caseton("CASREC", 'R');
        dibcaset_pon_indice(CIERTO);
        // a sheet whose rows are each on the layer of their number, pen 2
        plv_inicia_elementos(nullptr, 0);
        for (int i = 0; i < PLV_NUM_ELEMENTOS; i++) plvElementos[i].capa = cad_duplica(std::to_string(i).c_str());
        memset(plumas_, 2, sizeof plumas_);
    }
    void TearDown() override
    {
        dibcaset_pon_indice(CIERTO);
        if (plvElementos != nullptr) plv_libera_elementos(nullptr);
        PruebaPlanta::TearDown();
    }
    static void graba_caseton(const char *nombre, char tipo)
    {
        caseton_t *c = cas_crea();
        cas_asigna_nombre(nombre, c);
        cas_asigna_tipo(tipo, c);
        cas_asigna_num_piezas(1, c);
        char *ruta = cas_ruta_fichero(nombre, FALSO);
        vdir_crea_directorios_de_fichero(ruta);
        cad_libera(ruta);
        ASSERT_TRUE(cas_graba_fichero(c, nombre, FALSO));
        cas_libera(c);
    }
    cuentas_t cuenta(panyo_t *pa)
    {
        cuentas_t c = {-7, -7, -7};
        lista_t *l = l_crear();
        l_insertar_cola(pa, l);
        dibcaset_cuenta_bloques(NULL, l, &c.perdido, &c.completos, &c.parciales, pl_);
        l_destruir(l);
        return c;
    }
    // A recorded sheet channel with a layer for every row.
    vplan_salida_t *abre(DispositivoPrueba &d)
    {
        vplan_salida_t *s = d.abre(SALIDA_HDC);
        for (int i = 1; i < PLV_NUM_ELEMENTOS; i++)
            vplan_define_capa(s, static_cast<BYTE>(i), ("C" + std::to_string(i)).c_str(), 1, 3, 0, 0);
        fpx_usa_salida(s, colores_, nullptr);
        d.olvida();
        return s;
    }
    // Lines drawn into a recorded sheet (divisor 1).
    std::vector<std::string> dibuja(panyo_t *pa)
    {
        DispositivoPrueba d;
        vplan_salida_t *s = abre(d);
        dibcaset_dibuja_casetones(s, pa, plumas_, 1, pl_);
        fpx_suelta_salida();
        vplan_cierra_salida(s);
        std::vector<std::string> r;
        for (const std::string &l : d.llamadas)
            if (l.rfind("linea ", 0) == 0) r.push_back(l);
        return r;
    }
    BYTE plumas_[PLV_NUM_ELEMENTOS] = {}, colores_[PLV_NUM_ELEMENTOS] = {};
};

/* ---------------------------------------------------------------- counts worked by hand */

// Lost formwork counts every usable piece (1 a dome of one piece, cut or
// not); recoverable formwork counts a whole dome once and the usable pieces
// of the cut ones.  The cut domes, worked one by one:
//   rectangle: row 0 (y cut at 0.1): 2 pieces 0,1,1,1,0 (Y layout); 4
//     pieces 1,2,2,2,0; 6 pieces 2,4,4,4,0 (Y wins on the row, X on the
//     corner tie); column 0 rows 1-2: 1, 2, 4 each; the rest nothing.
//   L: as the rectangle below y = 1.2, and at the notch: cell (2,1) 1/3/4,
//     (3,1) 1/2/3, (2,2) 1/2/3 (the Y layout), row 3 nothing.
//   hole: the hole's cell is a cut dome: 1 piece drawn whole, 2 pieces lost
//     to the hole both ways, 4 pieces dropped by the centre, 6 pieces 4.
TEST_F(Casetones, CuentasAMano)
{
    struct caso_t {
        const char *nombre;
        std::vector<poligono_t> recintos;
        int piezas;
        int32_t perdido;
        cuentas_t recuperable;
    } casos[] = {
        {"rectangulo", {RECTANGULO}, 1, 20, {0, 6, 14}},
        {"rectangulo", {RECTANGULO}, 2, 17, {0, 6, 5}},
        {"rectangulo", {RECTANGULO}, 4, 35, {0, 6, 11}},
        {"rectangulo", {RECTANGULO}, 6, 58, {0, 6, 22}},
        {"ele", {ELE}, 1, 16, {0, 2, 14}},
        {"ele", {ELE}, 2, 12, {0, 2, 8}},
        {"ele", {ELE}, 4, 26, {0, 2, 18}},
        {"ele", {ELE}, 6, 44, {0, 2, 32}},
        {"hueco", {RECTANGULO, HUECO}, 1, 20, {0, 6, 14}},
        {"hueco", {RECTANGULO, HUECO}, 2, 15, {0, 5, 5}},
        {"hueco", {RECTANGULO, HUECO}, 4, 31, {0, 5, 11}},
        {"hueco", {RECTANGULO, HUECO}, 6, 56, {0, 5, 26}},
    };
    for (const caso_t &c : casos) {
        for (bool indice : {true, false}) {
            dibcaset_pon_indice(indice ? CIERTO : FALSO);
            reticular_t d;
            d.recintos = c.recintos;
            d.piezas = c.piezas;
            panyo_t *pa = crea_reticular(d, pl_);
            std::vector<std::string> informes = prueba_informes([&] {
                const cuentas_t p = cuenta(pa);
                EXPECT_EQ(p.perdido, c.perdido) << c.nombre << " " << c.piezas << " " << indice;
                EXPECT_EQ(p.completos, 0) << c.nombre;
                EXPECT_EQ(p.parciales, 0) << c.nombre;
                strcpy(pa->nombre_forjado, "CASREC");
                const cuentas_t r = cuenta(pa);
                EXPECT_EQ(r.perdido, 0) << c.nombre;
                EXPECT_EQ(r.completos, c.recuperable.completos) << c.nombre << " " << c.piezas << " " << indice;
                EXPECT_EQ(r.parciales, c.recuperable.parciales) << c.nombre << " " << c.piezas << " " << indice;
            });
            EXPECT_TRUE(informes.empty()) << c.nombre << " " << informes.front();
        }
    }
}

/* ---------------------------------------------------------------- drawing */

// On the recorded channel: a whole dome of 2 pieces is its four sides and
// one division; the six whole domes of the rectangle, and the cut ones with
// their usable pieces only; a one-piece dome cut by the outline is not
// drawn.  Every line lies on the grid of dome sides and piece cuts.
TEST_F(Casetones, LineasDeLosBloques)
{
    reticular_t d;
    d.recintos = {RECTANGULO};
    for (auto [piezas, lineas] : {std::pair<int, size_t>{1, 6 * 4}, {2, 6 * 5 + 5 * 4}, {4, 6 * 6 + 0}}) {
        d.piezas = piezas;
        panyo_t *pa = crea_reticular(d, pl_);
        std::vector<std::string> l = dibuja(pa);
        if (piezas != 4) EXPECT_EQ(l.size(), lineas) << piezas;
        else EXPECT_GT(l.size(), lineas) << piezas;
        // the first whole dome, cell (1, 1): x 0.86..1.54, y 0.86..1.54
        bool lado = false;
        for (const std::string &s : l) lado |= s == "linea 0.86 0.86 1.54 0.86";
        EXPECT_TRUE(lado) << piezas;
    }
}

// A sheet at divisor 50: outlines on row 23's layer with its pen, divisions
// on row 24's with line type 2 set back to 0; without a pen on row 24 no
// divisions are drawn.
TEST_F(Casetones, HojaConCapasPlumasYTipoDeLinea)
{
    reticular_t d;
    d.recintos = {RECTANGULO};
    d.piezas = 2;
    panyo_t *pa = crea_reticular(d, pl_);
    for (BYTE p24 : {3, 0}) {
        memset(plumas_, 1, sizeof plumas_);
        plumas_[23] = 2, plumas_[24] = p24;
        DispositivoPrueba dev;
        vplan_salida_t *s = abre(dev);
        dibcaset_dibuja_casetones(s, pa, plumas_, 50, pl_);
        fpx_suelta_salida();
        vplan_cierra_salida(s);
        int contornos = 0, divisiones = 0;
        BYTE pluma = 0, tipo = 0;
        for (const std::string &l : dev.llamadas) {
            if (l.rfind("pluma ", 0) == 0) pluma = (BYTE)std::stoi(l.substr(6));
            if (l.rfind("tipo_linea ", 0) == 0) tipo = (BYTE)std::stoi(l.substr(11));
            if (l.rfind("linea ", 0) != 0) continue;
            if (tipo == 2) {
                EXPECT_EQ(pluma, 3);
                divisiones++;
            } else {
                EXPECT_EQ(tipo, 0);
                EXPECT_EQ(pluma, 2);
                contornos++;
            }
        }
        EXPECT_EQ(tipo, 0);   // set back
        EXPECT_EQ(contornos, 6 * 4 + 5 * 4) << (int)p24;
        EXPECT_EQ(divisiones, p24 != 0 ? 6 : 0) << (int)p24;
        // coordinates divided by 50: the first whole dome's lower side
        bool lado = false;
        char t[96];
        snprintf(t, sizeof t, "linea %.10g %.10g %.10g %.10g", 0.86 / 50, 0.86 / 50, 1.54 / 50, 0.86 / 50);
        for (const std::string &l : dev.llamadas) lado |= l == t;
        EXPECT_TRUE(lado) << (int)p24;
    }
    // into a plot file: the layers of rows 23 and 24
    vdir_crea_directorio_si_no_existe("/PLANOS");
    memset(plumas_, 1, sizeof plumas_);
    plumas_[23] = 2, plumas_[24] = 3;
    memset(colores_, 3, sizeof colores_);
    vplan_salida_t *s = fpx_abre_fichero("/PLANOS/CASET.FPL", colores_, reinterpret_cast<int8_t *>(plumas_));
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < PLV_NUM_ELEMENTOS; i++)
        vplan_define_capa(s, static_cast<BYTE>(i), ("C" + std::to_string(i)).c_str(), plumas_[i], 3, 0, 0);
    dibcaset_dibuja_casetones(s, pa, plumas_, 50, pl_);
    fpx_cierra_plano(s);
    const prueba_fpl_t f = prueba_lee_fpl("/PLANOS/CASET.FPL");
    EXPECT_EQ(f.lineas_de(23), 6 * 4 + 5 * 4);
    EXPECT_EQ(f.lineas_de(24), 6);
    EXPECT_EQ(f.plumas.at(23), std::set<int>{2});
    EXPECT_EQ(f.plumas.at(24), std::set<int>{3});
}

/* ---------------------------------------------------------------- edge cases and bad panels */

// Every case: the reports it gives (by a part of their text) and the lost
// count of the panel (one-piece domes unless said), its own contours back.
TEST_F(Casetones, CasosLimiteYPanelesMalos)
{
    struct caso_t {
        const char *nombre;
        std::function<void(reticular_t &)> prepara;
        std::function<void(panyo_t *)> cambia;
        int32_t perdido;
        std::vector<std::string> informes;
    } casos[] = {
        {"sin nervios: dos niveles, ningun bloque", [](reticular_t &d) { d.nervios = false; }, nullptr, 0, {}},
        {"nervio 0.0004 sobre su nivel", nullptr,
         [](panyo_t *pa) {
             vigueta_t *vt = segundo_nervio(pa);
             vt_punto_origen(vt)->y += 0.0004, vt_punto_extremo(vt)->y += 0.0004;
         },
         20, {}},
        {"nervio 0.0006 fuera de su nivel: saltado", nullptr,
         [](panyo_t *pa) {
             vigueta_t *vt = segundo_nervio(pa);
             vt_punto_origen(vt)->y += 0.0006, vt_punto_extremo(vt)->y += 0.0006;
         },
         20, {"valorNivel"}},
        {"nervio no paralelo a su eje: saltado", nullptr,
         [](panyo_t *pa) { vt_punto_extremo(segundo_nervio(pa))->y += 0.01; }, 20, {"ABS(y1-y2)"}},
        {"nervio lejano: rejilla de mas de un millon de celdas", nullptr,
         [](panyo_t *pa) {
             l_insertar_cola(vt_crea(p_crea(0.1, 4000.0), p_crea(0.5, 4000.0), '8'), pa_viguetas(pa));
             l_insertar_cola(vt_crea(p_crea(4000.0, 0.1), p_crea(4000.0, 0.5), '9'), pa_viguetas(pa));
         },
         0, {"1000000"}},
        {"separacion 0", nullptr, [](panyo_t *pa) { pa->reticula[0] = 0; }, 0, {"anchoX > 0"}},
        {"nervio de ancho 0", nullptr, [](panyo_t *pa) { pa->nervios[1] = 0; }, 0, {"anchoX > 0"}},
        {"nervio tan ancho como la separacion", nullptr, [](panyo_t *pa) { pa->nervios[0] = 800; }, 0, {"anchoX > 0"}},
        {"5 piezas: cuenta como 1", nullptr, [](panyo_t *pa) { pa->mins[2] = 5; }, 20, {"dibcaset"}},
        {"caseton que no existe: panel saltado", nullptr, [](panyo_t *pa) { strcpy(pa->nombre_forjado, "NOHAY"); },
         0, {"cas_lee_fichero"}},
        {"no reticular: ignorado", nullptr, [](panyo_t *pa) { pa->tipo_panyo = PANYO_LOSA; }, 0, {}},
    };
    for (const caso_t &c : casos) {
        reticular_t d;
        d.recintos = {RECTANGULO};
        if (c.prepara) c.prepara(d);
        panyo_t *pa = crea_reticular(d, pl_);
        if (c.cambia) c.cambia(pa);
        lista_t **propios = pa_rec_panyo(pa);
        const uint16_t n = pa_num_recs(pa);
        cuentas_t r = {};
        std::vector<std::string> informes = prueba_informes([&] { r = cuenta(pa); });
        EXPECT_EQ(r.perdido, c.perdido) << c.nombre;
        EXPECT_EQ(informes.size(), c.informes.size()) << c.nombre << (informes.empty() ? "" : ": " + informes[0]);
        for (size_t i = 0; i < std::min(informes.size(), c.informes.size()); i++)
            EXPECT_NE(informes[i].find(c.informes[i]), std::string::npos) << c.nombre << ": " << informes[i];
        EXPECT_EQ(pa_rec_panyo(pa), propios) << c.nombre;
        EXPECT_EQ(pa_num_recs(pa), n) << c.nombre;
        // drawing gives no other report
        const size_t antes = informes.size();
        informes = prueba_informes([&] { dibuja(pa); });
        if (c.informes.empty() || std::string(c.informes[0]) == "cas_lee_fichero")
            EXPECT_TRUE(informes.empty()) << c.nombre << (informes.empty() ? "" : ": " + informes[0]);
        else
            EXPECT_EQ(informes.size(), antes) << c.nombre;
        pa->tipo_panyo = PANYO_RETICULAR;
    }
}

// Two rib intervals of one level that touch within 0.00005 are one stretch;
// a gap of 0.0001 splits the strip in two intervals, and the cell at the
// gap is not taken twice (the same domes are drawn).
TEST_F(Casetones, TramosQueSeTocanOSeSeparan)
{
    reticular_t d;
    d.recintos = {RECTANGULO};
    panyo_t *pa = crea_reticular(d, pl_);
    const size_t base = dibuja(pa).size();
    for (double hueco : {0.00004, 0.0001}) {
        panyo_t *q = crea_reticular(d, pl_);
        // the rib at y = 1.6 split at x = 1.2, in the middle of cell 1
        vigueta_t *vt = nullptr;
        for (nodo_lista_t *n = l_primero(pa_viguetas(q)); n != NULL; n = l_siguiente(n, pa_viguetas(q))) {
            vigueta_t *v = (vigueta_t *)l_dato(n);
            if (vt_id(v) == '8' && std::fabs(vt_punto_origen(v)->y - 1.6) < 1e-9) vt = v;
        }
        ASSERT_NE(vt, nullptr);
        const double fin = vt_punto_extremo(vt)->x;
        vt_punto_extremo(vt)->x = 1.2;
        l_insertar_cola(vt_crea(p_crea(1.2 + hueco, 1.6), p_crea(fin, 1.6), '8'), pa_viguetas(q));
        std::vector<std::string> informes;
        std::vector<std::string> l;
        informes = prueba_informes([&] { l = dibuja(q); });
        EXPECT_TRUE(informes.empty()) << hueco;
        // touching: the same whole domes; split: cell (1,1) and (1,2) are cut
        // (drawn whole anyway: one piece with its corners inside), nothing twice
        EXPECT_EQ(l.size(), base) << hueco;
        std::vector<std::string> ordenadas = l;
        std::sort(ordenadas.begin(), ordenadas.end());
        EXPECT_EQ(std::adjacent_find(ordenadas.begin(), ordenadas.end()), ordenadas.end()) << hueco;
        const cuentas_t c = cuenta(q);
        EXPECT_EQ(c.perdido, 20) << hueco;
        strcpy(q->nombre_forjado, "CASREC");
        EXPECT_EQ(cuenta(q).completos, 6) << hueco;
    }
}

// A rib 0.005 degree off the panel angle leaves the grid at the panel angle
// (dome sides along the axes); one 0.5 degree off turns the grid to the rib.
TEST_F(Casetones, AnguloDeLaRejilla)
{
    for (auto [desvio, girado] : {std::pair<double, bool>{0.005, false}, {0.5, true}}) {
        reticular_t d;
        const double a = desvio * M_PI / 180;
        d.angulo_nervios = a;
        // the rectangle turned with the ribs
        for (auto [x, y] : RECTANGULO) {
            double gx, gy;
            gira(x, y, a, &gx, &gy);
            if (d.recintos.empty()) d.recintos.push_back({});
            d.recintos[0].push_back({gx, gy});
        }
        panyo_t *pa = crea_reticular(d, pl_);
        std::vector<std::string> l;
        std::vector<std::string> informes = prueba_informes([&] { l = dibuja(pa); });
        EXPECT_TRUE(informes.empty()) << desvio;
        ASSERT_FALSE(l.empty()) << desvio;
        double x1, y1, x2, y2;
        ASSERT_EQ(sscanf(l[0].c_str(), "linea %lf %lf %lf %lf", &x1, &y1, &x2, &y2), 4);
        const double pendiente = std::atan2(y2 - y1, x2 - x1);
        if (girado) EXPECT_NEAR(pendiente, a, 1e-9) << desvio;
        else EXPECT_NEAR(pendiente, 0.0, 1e-12) << desvio;
    }
}

// With equal spacings a cut 2-piece dome shows the layout with more usable
// pieces: row 0 of the rectangle, cut along y, its upper half (Y layout);
// column 0, cut along x, its right half (X layout).
TEST_F(Casetones, DisposicionConMasPiezas)
{
    reticular_t d;
    d.recintos = {RECTANGULO};
    d.piezas = 2;
    panyo_t *pa = crea_reticular(d, pl_);
    std::vector<std::string> l = dibuja(pa);
    auto hay = [&](double x1, double y1, double x2, double y2) {
        char t[96];
        snprintf(t, sizeof t, "linea %.10g %.10g %.10g %.10g", x1, y1, x2, y2);
        return std::find(l.begin(), l.end(), t) != l.end();
    };
    // cell (1,0): x 0.86..1.54, y 0.06..0.74: the upper piece from y 0.40
    EXPECT_TRUE(hay(0.86, 0.4, 1.54, 0.4));
    EXPECT_FALSE(hay(0.86, 0.06, 1.54, 0.06));
    // cell (0,1): x 0.06..0.74, y 0.86..1.54: the right piece from x 0.40
    EXPECT_TRUE(hay(0.4, 0.86, 0.4, 1.54));
    EXPECT_FALSE(hay(0.06, 0.86, 0.06, 1.54));
}

TEST(CasetonesGiro, GiraYVuelve)
{
    const double a = 0.7;
    double x, y, bx, by;
    dibcaset_gira(2.0, 1.0, std::cos(a), -std::sin(a), &x, &y);
    EXPECT_NEAR(x, 2.0 * std::cos(a) + 1.0 * std::sin(a), 1e-12);
    EXPECT_NEAR(y, -2.0 * std::sin(a) + 1.0 * std::cos(a), 1e-12);
    dibcaset_gira(x, y, std::cos(a), std::sin(a), &bx, &by);
    EXPECT_NEAR(bx, 2.0, 1e-12);
    EXPECT_NEAR(by, 1.0, 1e-12);
}

/* ---------------------------------------------------------------- the floor drawing's slots */

/* ---------------------------------------------------------------- the screen */

class CasetonesPantalla : public Casetones {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        Casetones::SetUp();
        pantalla_planta_abre(&pantalla_);
        punto_t o = {-0.5, -0.5}, e = {4.0, 3.0};
        esc_CambiaVentanaPantalla(&o, &e);
        plat_brocha_t b = plat_brocha_solida(0xFFFFFF);
        plat_rect_t r = {0, 0, d_XSIZE(), d_YSIZE()};
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        plat_dc_rellena_rect(bucle_GetHDC(), &r, &b);
    }
    void TearDown() override
    {
        pantalla_planta_cierra(&pantalla_);
        Casetones::TearDown();
    }
    static int col(double x)
    {
        double y = 0;
        esc_PuntoAPixels(&x, &y);
        return int(std::lround(x));
    }
    static int fila(double y)
    {
        double x = 0;
        esc_PuntoAPixels(&x, &y);
        return d_YSIZE() - 1 - int(std::lround(y));
    }
    bool tinta(int x, int y)
    {
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        return plat_dc_lee_pixel(bucle_GetHDC(), x, y) != 0xFFFFFFu;
    }
    // Inked within a pixel of the floor point.
    bool cerca(double x, double y)
    {
        for (int dx = -1; dx <= 1; dx++)
            for (int dy = -1; dy <= 1; dy++)
                if (tinta(col(x) + dx, fila(y) + dy)) return true;
        return false;
    }
};

// A whole 2-piece dome: its outline solid along its lower side, its
// division (x = 1.20) dashed, the middle of the dome blank; the screen's
// attributes are back afterwards.
TEST_F(CasetonesPantalla, ContornoYDivisionDiscontinua)
{
    reticular_t d;
    d.recintos = {RECTANGULO};
    d.piezas = 2;
    d.distX = 0.8, d.distY = 0.8;
    panyo_t *pa = crea_reticular(d, pl_);
    gcolor(3);
    glinea(0xFFFF);
    dibcaset_dibuja_casetones(vplan_salida_actual(), pa, NULL, 1, pl_);
    EXPECT_EQ(gcolor_actual(), 3);
    EXPECT_EQ(glinea_actual(), 0xFFFF);
    // the lower side of dome (1,1) at y 0.86, x 0.9..1.5: every pixel inked
    int solidos = 0, total = 0;
    for (int x = col(0.9); x <= col(1.5); x++, total++)
        solidos += tinta(x, fila(0.86)) || tinta(x, fila(0.86) - 1) || tinta(x, fila(0.86) + 1);
    EXPECT_EQ(solidos, total);
    // the division x = 1.2 from y 0.9 to 1.5: dashed, some inked, some not
    int division = 0, tramo = 0;
    for (int y = fila(1.5); y <= fila(0.9); y++, tramo++)
        division += tinta(col(1.2), y) || tinta(col(1.2) - 1, y) || tinta(col(1.2) + 1, y);
    EXPECT_GT(division, tramo / 4);
    EXPECT_LT(division, tramo);
    EXPECT_FALSE(tinta(col(1.0), fila(1.2)));
}

// Registered, the sheets and the screen view reach the domes through their
// slots; the list drawer draws every waffle panel of a list on the screen.
TEST_F(CasetonesPantalla, RanurasYLista)
{
    dp_registra_capas(nullptr);
    pu_registra_etiquetas(nullptr);
    dibcaset_registra();
    EXPECT_EQ(dp_capas()->casetones, &dibcaset_dibuja_casetones);
    EXPECT_EQ(pu_etiquetas()->casetones, &dibcaset_dibuja_casetones);
    dp_registra_capas(nullptr);
    pu_registra_etiquetas(nullptr);
    punto_t o = {-0.5, -0.5}, e = {9.0, 3.0};
    esc_CambiaVentanaPantalla(&o, &e);
    reticular_t d;
    d.recintos = {RECTANGULO};
    crea_reticular(d, pl_);
    d.recintos = {{}};
    for (auto [x, y] : ELE) d.recintos[0].push_back({x + 5.0, y});
    d.ox = 5.0;
    crea_reticular(d, pl_);
    dibcaset_dibuja_casetones_lista(vplan_salida_actual(), pl_->panyos, pl_);
    EXPECT_TRUE(cerca(1.2, 0.86));   // the rectangle's dome (1,1)
    EXPECT_TRUE(cerca(6.2, 0.86));   // the L's dome (1,1)
    EXPECT_FALSE(cerca(6.2, 1.2));
}

/* ---------------------------------------------------------------- the index */

// The index gives the same lines as the plain scan on a panel with many
// edges and holes.
TEST_F(Casetones, IndiceComoRecorridoSimple)
{
    reticular_t d;
    poligono_t contorno;
    for (int i = 0; i < 40; i++) {
        const double t = 2 * M_PI * i / 40;
        contorno.push_back({5 + 4.3 * std::cos(t), 5 + 4.3 * std::sin(t)});
    }
    d.recintos = {contorno};
    for (auto [x, y] : {std::pair<double, double>{3.3, 3.3}, {5.7, 6.3}, {4.5, 4.6}})
        d.recintos.push_back({{x, y}, {x + 0.5, y}, {x + 0.5, y + 0.3}, {x, y + 0.3}});
    d.recintos.push_back({{6.1, 3.3}, {6.3, 3.3}, {6.3, 3.5}, {6.1, 3.5}});   // inside one cell
    for (int piezas : {2, 4, 6}) {
        d.piezas = piezas;
        panyo_t *pa = crea_reticular(d, pl_);
        dibcaset_pon_indice(CIERTO);
        std::vector<std::string> con = dibuja(pa);
        const cuentas_t c1 = cuenta(pa);
        dibcaset_pon_indice(FALSO);
        std::vector<std::string> sin = dibuja(pa);
        const cuentas_t c2 = cuenta(pa);
        EXPECT_EQ(con, sin) << piezas;
        EXPECT_EQ(c1.perdido, c2.perdido) << piezas;
        EXPECT_GT(con.size(), 100u) << piezas;
    }
}

}   // namespace
