// Tests of what a floor sheet hands back: the dimension polylines of a
// floor's contours, openings and dimension lines, the contours alone drawn
// on the beams' layer, the hollow-core manufacturers' notes and the measured
// bars, and the quantities of a setting-out sheet.  A 10 m floor of 0.3 m
// beams around a 2 m opening framed by 0.2 m beams (so the outer faces run
// at -0.15 and 10.15, the opening's inner faces at 4.1 and 5.9).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "alveopla.h"
#include "alvfab.h"
#include "dibplant.h"
#include "plumytam.h"
#include "alvplapa.h"
#include "confgce.h"
#include "dibsec.h"
#include "medivig.h"
#include "opgendib.h"
#include "planunip.h"
#include "prueba_planos.h"
#include "prueba_informes.h"
#include "prueba_planta.h"
#include "rpa.h"
#include "vdefobra.h"
#include "velkmsg.h"
#include "visarml.h"

namespace {

using puntos_t = std::vector<std::pair<double, double>>;

puntos_t puntos_de(const sp_poligonal_acota_t &p)
{
    puntos_t r;
    for (uint32_t i = 0; i < p.numPuntos; i++) r.push_back({p.puntos[i].x, p.puntos[i].y});
    return r;
}

// The same points in the same cyclic order, from any start.
bool mismo_ciclo(const puntos_t &a, const puntos_t &b)
{
    if (a.size() != b.size()) return false;
    const size_t n = a.size();
    for (size_t s = 0; s < n; s++) {
        bool igual = true;
        for (size_t i = 0; i < n && igual; i++)
            igual = std::fabs(a[(s + i) % n].first - b[i].first) < 1e-9 &&
                    std::fabs(a[(s + i) % n].second - b[i].second) < 1e-9;
        if (igual) return true;
    }
    return false;
}

class HojaSalidas : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        msg_selecciona_catalogo("/usr/VELK/BRALDEN/UNIDIR", 1);
        dp_reinicia();
        opgen_reinicia();
        plv_reinicia();
        pu_registra_etiquetas(nullptr);
        sp_registra_servicios(nullptr);
        vdir_crea_directorio_si_no_existe("/PLANOS");
        prueba_instala_fuentes(unidad.actual());
        planta();
    }
    void TearDown() override
    {
        sp_registra_servicios(nullptr);
        pu_libera_listas();
        if (plvElementos != nullptr) plv_libera_elementos(nullptr);
        msg_selecciona_catalogo(NULL, 1);
        PruebaPlanta::TearDown();
    }
    void con_hueco()
    {
        apoyo_t *a = apoyo(APO_VIGA, 0, 0), *b = apoyo(APO_VIGA, 10, 0), *c = apoyo(APO_VIGA, 10, 10),
                *d = apoyo(APO_VIGA, 0, 10);
        apoyo_t *h1 = apoyo(APO_VIGA, 4, 4), *h2 = apoyo(APO_VIGA, 6, 4), *h3 = apoyo(APO_VIGA, 6, 6),
                *h4 = apoyo(APO_VIGA, 4, 6);
        viga_t *e[4] = {viga(VPLANA, 0.3, {a, b}), viga(VPLANA, 0.3, {b, c}), viga(VPLANA, 0.3, {c, d}),
                        viga(VPLANA, 0.3, {d, a})};
        viga_t *h[4] = {viga(VPLANA, 0.2, {h1, h2}), viga(VPLANA, 0.2, {h2, h3}), viga(VPLANA, 0.2, {h3, h4}),
                        viga(VPLANA, 0.2, {h4, h1})};
        panyo_t *pa = panyo(PANYO_UNIDIR, {{e[0]->trozos_viga[0], LADO_TRV_IZQ}, {e[1]->trozos_viga[0], LADO_TRV_IZQ},
                                           {e[2]->trozos_viga[0], LADO_TRV_IZQ}, {e[3]->trozos_viga[0], LADO_TRV_IZQ},
                                           {h[0]->trozos_viga[0], LADO_TRV_DER}, {h[1]->trozos_viga[0], LADO_TRV_DER},
                                           {h[2]->trozos_viga[0], LADO_TRV_DER}, {h[3]->trozos_viga[0], LADO_TRV_DER}});
        panyo_t *hueco = panyo(PANYO_HUECO, {{h[0]->trozos_viga[0], LADO_TRV_IZQ}, {h[1]->trozos_viga[0], LADO_TRV_IZQ},
                                             {h[2]->trozos_viga[0], LADO_TRV_IZQ}, {h[3]->trozos_viga[0], LADO_TRV_IZQ}});
        ASSERT_TRUE(pa_rehace_recs(pa, pl_));
        ASSERT_TRUE(pa_rehace_recs(hueco, pl_));
        prueba_contornos_vigas(pl_);
    }
    int16_t hoja(const char *ruta, defplano_planta_t *plano, const sp_salidas_hoja_t *salidas)
    {
        pln_plano_de_planta_inicio();
        BYTE plumas[PLV_NUM_ELEMENTOS] = {0}, colores[PLV_NUM_ELEMENTOS] = {0};
        vplan_salida_t *s = fpx_abre_fichero(ruta, colores, reinterpret_cast<int8_t *>(plumas));
        int16_t r = 0;
        if (s != nullptr) {
            r = sp_dibuja_hoja(s, pl_, &vdefObra, plano, 50, 0, 0, plumas, colores, salidas);
            fpx_cierra_plano(s);
        }
        pln_plano_de_planta_fin();
        return r;
    }
};

const puntos_t EXTERIOR = {{-0.15, -0.15}, {10.15, -0.15}, {10.15, 10.15}, {-0.15, 10.15}};
const puntos_t HUECO = {{4.1, 4.1}, {5.9, 4.1}, {5.9, 5.9}, {4.1, 5.9}};

puntos_t invertido(puntos_t p)
{
    std::reverse(p.begin(), p.end());
    return p;
}

// The floor's outline first, marked a contour, then the opening: each the
// beams' faces, every point plain and on no column; the same through a
// setting-out sheet, whose beam-edge list is emptied first.
TEST_F(HojaSalidas, ContornoYHuecoAcotados)
{
    con_hueco();
    sp_lista_poligonales_t c = {};
    sp_contornos_acota(&c, FALSO, pl_);
    ASSERT_EQ(c.num, 2);
    EXPECT_EQ(c.poligonales[0].esContorno, 1);
    EXPECT_EQ(c.poligonales[1].esContorno, 0);
    const puntos_t e = puntos_de(c.poligonales[0]), h = puntos_de(c.poligonales[1]);
    EXPECT_TRUE(mismo_ciclo(e, EXTERIOR) || mismo_ciclo(e, invertido(EXTERIOR)));
    EXPECT_TRUE(mismo_ciclo(h, HUECO) || mismo_ciclo(h, invertido(HUECO)));
    for (int k = 0; k < 2; k++)
        for (uint32_t i = 0; i < c.poligonales[k].numPuntos; i++) {
            EXPECT_EQ(c.poligonales[k].puntos[i].tipo, 0);
            EXPECT_EQ(c.poligonales[k].puntos[i].pilar, 0);
        }
    sp_libera_poligonales(&c);
    // not asked, not drawn: nothing collected
    sp_contornos_acota(nullptr, FALSO, pl_);
    EXPECT_TRUE(puLineas2 == nullptr || l_vacia(puLineas2));

    defplano_planta_t p = prueba_plano_planta();
    replanteo_t r = prueba_replanteo();
    sp_lista_poligonales_t contornos = {}, secciones = {};
    sp_lista_bordes_t bordes = {};
    bordes.bordes = static_cast<sp_bordes_viga_t *>(mem_calloc(1, sizeof(sp_bordes_viga_t)));
    bordes.num = 1;
    sp_salidas_hoja_t o = {};
    o.replanteo = &r;
    o.contornos = &contornos;
    o.secciones = &secciones;
    o.listaVigas = &bordes;
    ASSERT_EQ(hoja("/PLANOS/REPL.FPL", &p, &o), 1);
    ASSERT_EQ(contornos.num, 2);
    EXPECT_TRUE(mismo_ciclo(puntos_de(contornos.poligonales[1]), HUECO) ||
                mismo_ciclo(puntos_de(contornos.poligonales[1]), invertido(HUECO)));
    EXPECT_EQ(secciones.num, 0);   // no dimension line
    EXPECT_EQ(bordes.num, 0);      // no alignment
    sp_libera_poligonales(&contornos);
    sp_libera_bordes(&bordes);
}

// A setting-out sheet asked for the quantities fills its group's record
// once drawn: the floor's 10.30 m square less the opening's 1.80 m, the
// one-way panel's 9.70 m square less the 2.20 m of the framed opening, the
// beams the rest; a sheet that is no setting-out sheet leaves the record
// alone.
TEST_F(HojaSalidas, MedicionesDeLaHojaDeReplanteo)
{
    con_hueco();
    if (vdefObra.nombre != NULL) cad_libera(vdefObra.nombre);
    vdefObra.nombre = cad_duplica("\\OBRAS\\HOJA.Q8E");
    if (vdefObra.titulo_1 == NULL) vdefObra.titulo_1 = cad_duplica("Obra de prueba");
    std::filesystem::create_directories(unidad.en("OBRAS"));
    unidad.pon("VELKTEST", "1");   // the warning of a job without results answers at once
    defplano_planta_t p = prueba_plano_planta();
    mediRepl_t m{};
    sp_salidas_hoja_t o = {};
    o.medicion = &m;
    ASSERT_EQ(hoja("/PLANOS/PLANTA.FPL", &p, &o), 1);
    EXPECT_EQ(m.calculado, 0);
    replanteo_t r = prueba_replanteo();
    o.replanteo = &r;
    ASSERT_EQ(hoja("/PLANOS/REPL.FPL", &p, &o), 1);
    EXPECT_EQ(m.calculado, 1);
    EXPECT_EQ(m.numPlantasGrupo, 1);
    EXPECT_DOUBLE_EQ(m.superficie_total, 102.85);
    EXPECT_DOUBLE_EQ(m.superficie_unidireccional, 89.25);
    EXPECT_DOUBLE_EQ(m.superficie_vigas, 13.60);
    EXPECT_EQ(m.kg_acero_vigas, 0);   // no results
    ASSERT_NE(m.superficie_pilares, nullptr);
    EXPECT_EQ(m.superficie_pilares[0], 0);
    medivig_libera_grupo(&m);
}

// A polyline's records: a face of the floor's second column gives kind 2
// and that column's place, a corner of it kind 1, a beam's face kind 0 and
// no column; drawn, each edge comes from the previous point, the last one
// first.
TEST_F(HojaSalidas, PuntosDeUnaPoligonalConPilares)
{
    pilar(20, 20);
    bigpilar_t *bp = pilar(0, 0);
    lista_t *vls = l_crear();
    const punto_t q[3] = {{0, 0}, {1, 0}, {1, 1}};
    l_insertar_cola(rpa_crea_vl(VL_VIGA, NULL, &q[0]), vls);
    l_insertar_cola(rpa_crea_vl(VL_PILAR, bp, &q[1]), vls);
    l_insertar_cola(rpa_crea_vl(VL_PILAR_VERTICE, bp, &q[2]), vls);
    sp_poligonal_acota_t p = {};
    sp_poligonal_acota(vls, &p, FALSO, CIERTO, pl_);
    ASSERT_EQ(p.numPuntos, 3u);
    const int tipo[] = {0, 2, 1}, columna[] = {0, 2, 2};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(p.puntos[i].tipo, tipo[i]) << i;
        EXPECT_EQ(p.puntos[i].pilar, columna[i]) << i;
    }
    ASSERT_NE(puLineas2, nullptr);
    std::vector<std::pair<double, double>> extremos;
    for (nodo_lista_t *n = l_primero(puLineas2); n != NULL; n = l_siguiente(n, puLineas2))
        extremos.push_back({static_cast<punto_t *>(l_dato(n))->x, static_cast<punto_t *>(l_dato(n))->y});
    const std::vector<std::pair<double, double>> esperados = {{1, 1}, {0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 1}};
    EXPECT_EQ(extremos, esperados);
    pu_libera_listas();
    rpa_libera_vls(vls);
    if (p.puntos != nullptr) mem_free(p.puntos);
}

// A dimension line across the floor: one polyline, not a contour, its
// points the crossings of the line with the two edge beams, each beam's
// near face flagged (kind 0) and its far face not (kind 2); a section
// drawn elsewhere gives none.
TEST_F(HojaSalidas, LineaDeCotaAcotada)
{
    con_hueco();
    pl_asigna_lineasSec(arr_CrearPunteros(), pl_);
    for (auto [x1, y1, x2, y2, tipo] : {std::tuple<double, double, double, double, int8_t>{-1, 2, 11, 2, LS_COTA},
                                        {2, -1, 2, 11, LS_SECCION_ABATIDA}}) {
        linsec_t *ls = static_cast<linsec_t *>(mem_calloc(1, sizeof(linsec_t)));
        ls->org = ls->iniCorte = punto_t{x1, y1};
        ls->ext = ls->finCorte = punto_t{x2, y2};
        ls->tipo = tipo;
        ls->estilo = 1;
        ls->orientacion = 2;
        arr_AnyadirPuntero(pl_lineasSec(pl_), ls);
    }
    sp_lista_poligonales_t s = {};
    sp_secciones_acota(&s, pl_);
    ASSERT_EQ(s.num, 1);
    EXPECT_EQ(s.poligonales[0].esContorno, 0);
    std::vector<std::pair<double, int>> vistos;
    for (uint32_t k = 0; k < s.poligonales[0].numPuntos; k++) {
        EXPECT_NEAR(s.poligonales[0].puntos[k].y, 2.0, 1e-9);
        vistos.push_back({s.poligonales[0].puntos[k].x, s.poligonales[0].puntos[k].tipo});
    }
    const std::vector<std::pair<double, int>> esperados = {{-0.15, 0}, {0.15, 2}, {9.85, 0}, {10.15, 2}};
    ASSERT_EQ(vistos.size(), esperados.size());
    for (size_t k = 0; k < esperados.size(); k++) {
        EXPECT_NEAR(vistos[k].first, esperados[k].first, 1e-9) << k;
        EXPECT_EQ(vistos[k].second, esperados[k].second) << k;
    }
    sp_libera_poligonales(&s);
}

// A setting-out sheet: with beams off and contours on, the floor's outline
// and its opening are drawn on the beams' layer with the normal pen, one
// line an edge at the sheet's scale; with beams off and contours off the
// layer is empty.
TEST_F(HojaSalidas, SoloContornosEnLaCapaDeVigas)
{
    con_hueco();
    defplano_planta_t p = prueba_plano_planta();
    replanteo_t r = prueba_replanteo();
    r.vigas = 0;
    prueba_salidas_replanteo_t o(&r);
    struct caso_t {
        int16_t contornos;
        int lineas;
    } casos[] = {{1, 8}, {0, 0}};
    for (const caso_t &c : casos) {
        r.contornos_y_huecos = c.contornos;
        ASSERT_EQ(hoja("/PLANOS/CONT.FPL", &p, &o.salidas), 1);
        prueba_fpl_t f = prueba_lee_fpl("/PLANOS/CONT.FPL");
        ASSERT_TRUE(f.completo);
        EXPECT_EQ(f.lineas_de(6), c.lineas) << c.contornos;
        if (c.lineas == 0) continue;
        EXPECT_EQ(f.plumas[6], (std::set<int>{int(plumytam_pluma_grosor(0, 2))}));
        std::vector<std::pair<double, double>> extremos;
        for (const auto &l : f.lineas)
            if (int(l[4]) == 6) extremos.push_back({l[0] * 50, l[1] * 50});
        for (const puntos_t *q : {&EXTERIOR, &HUECO})
            for (auto [x, y] : *q)
                EXPECT_TRUE(std::any_of(extremos.begin(), extremos.end(), [&](auto &v) {
                    return std::fabs(v.first - x) < 1e-3 && std::fabs(v.second - y) < 1e-3;
                })) << x << " " << y;
    }
}

// A beam alignment of the floor: each of its beams gives its two side lines.
TEST_F(HojaSalidas, BordesDeLasVigasDeUnaAlineacion)
{
    con_hueco();
    pl_->alivigas = arr_Crear(0, elem_PUNTERO, 0);
    aliviga_t *a = alvi_crea(CIERTO);
    alvi_anyade_posicion(1, a, CIERTO);   // the beam (0,0)-(10,0)
    alvi_anyade_posicion(2, a, CIERTO);   // (10,0)-(10,10)
    arr_AnyadirPuntero(pl_->alivigas, a);
    sp_lista_bordes_t b = {};
    sp_bordes_vigas(pl_, &b);
    ASSERT_EQ(b.num, 2);
    const auto lado = [](const sp_segmento_t &s) {
        return std::vector<double>{s.x1, s.y1, s.x2, s.y2};
    };
    std::vector<std::vector<double>> l0 = {lado(b.bordes[0].lado[0]), lado(b.bordes[0].lado[1])};
    std::sort(l0.begin(), l0.end());
    const std::vector<std::vector<double>> e0 = {{0, -0.15, 10, -0.15}, {0, 0.15, 10, 0.15}};
    for (size_t k = 0; k < 2; k++)
        for (size_t j = 0; j < 4; j++) EXPECT_NEAR(l0[k][j], e0[k][j], 1e-9) << k << " " << j;
    std::vector<std::vector<double>> l1 = {lado(b.bordes[1].lado[0]), lado(b.bordes[1].lado[1])};
    std::sort(l1.begin(), l1.end());
    const std::vector<std::vector<double>> e1 = {{9.85, 0, 9.85, 10}, {10.15, 0, 10.15, 10}};
    for (size_t k = 0; k < 2; k++)
        for (size_t j = 0; j < 4; j++) EXPECT_NEAR(l1[k][j], e1[k][j], 1e-9) << k << " " << j;
    sp_libera_bordes(&b);
}

/* ---------------------------------------------------------------- manufacturers */

// Manufacturers of the drive: FAB1 with K1 and K2 and its card, FAB2 with K3
// and no card.
void instala_fabricantes()
{
    array_t *a = arr_CrearPunteros();
    const BOOL completa = CIERTO;
    struct fab_t {
        const char *nombre, *dir;
        std::vector<const char *> claves, lineas;
    } fabs[] = {{"FAB1", "F1", {"K1", "K2"}, {"Calle Mayor 1", "", "Madrid", "91 555 00 00", "no sale"}},
                {"FAB2", "F2", {"K3"}, {}}};
    for (const fab_t &d : fabs) {
        fabricante_t *f = alveopla_crea_fabricante();
        char **campos[] = {&f->nombre, &f->directorio, &f->linea_1, &f->linea_2, &f->linea_3, &f->linea_4, &f->linea_5};
        std::vector<const char *> v = {d.nombre, d.dir};
        v.insert(v.end(), d.lineas.begin(), d.lineas.end());
        for (size_t i = 0; i < v.size(); i++) {
            if (*campos[i] != NULL) cad_libera(*campos[i]);
            *campos[i] = cad_duplica(v[i]);
        }
        for (const char *k : d.claves) arr_AnyadirPuntero(f->alveoplacas, alveopla_crea_alveoplaca_fab(k, &completa, NULL));
        arr_AnyadirPuntero(a, f);
    }
    ASSERT_TRUE(alveopla_fabricantes(a, CIERTO, vdefObra.normaHorm));
    alveopla_libera_fabricantes(a);
}

// The notes of a floor-plan sheet with the hollow-core options: the
// separator, each manufacturer met with its card's non-empty texts, its
// telephone and its plates once each, indented; an empty line for a floor
// without hollow-core panels; nothing without those options, nor for a
// caller that asks for no notes.
TEST_F(HojaSalidas, NotasDeFabricantesDeAlveoplacas)
{
    char carpeta[32];
    snprintf(carpeta, sizeof carpeta, "usr/VELK/ALVEOPLA.n%02u", (unsigned)vdefObra.normaHorm);
    std::filesystem::create_directories(unidad.en(carpeta));
    instala_fabricantes();
    struct caso_t {
        std::vector<const char *> claves;
        bool bordes, barras;
        std::vector<std::string> lineas;
    } casos[] = {
        {{"K1", "K3", "K2", "K1", "K3"},
         true,
         false,
         {"@SEPARADOR@", "FAB1", "Calle Mayor 1", "Madrid", "Tel.: 91 555 00 00", "    K1", "    K2", "FAB2",
          "    K3"}},
        {{"K3"}, false, true, {"@SEPARADOR@", "FAB2", "    K3"}},
        {{}, true, false, {""}},
        {{"K1"}, false, false, {}},
    };
    for (const caso_t &c : casos) {
        while (!l_vacia(pl_->panyos)) pa_libera(static_cast<panyo_t *>(l_extraer_cabeza(pl_->panyos)));
        lista_t *vacia = l_crear();
        for (const char *k : c.claves) {
            panyo_t *pa = pa_crea(PANYO_ALVEOPLACA, 0., 0., 0.25, p_crea(0, 0), 0.0, vacia, NULL, 0, 0, NULL);
            if (pa->datos_tipo_panyo != NULL) alvplapa_libera(static_cast<alv_panyo_t *>(pa->datos_tipo_panyo));
            pa->datos_tipo_panyo = alvplapa_crea(NULL, NULL, 0);
            alv_panyo_t *alv = pa_datos_alveoplaca(pa);
            if (alv->nombre_alveoplaca != NULL) cad_libera(alv->nombre_alveoplaca);
            alv->nombre_alveoplaca = cad_duplica(k);
            l_insertar_cola(pa, pl_->panyos);
        }
        l_destruir(vacia);
        defplano_planta_t p = prueba_plano_planta();
        p.bordes_alveoplaca.con = c.bordes;
        p.alv_barras.con = c.barras;
        int32_t n = 0;
        char **lineas = nullptr;
        sp_salidas_hoja_t o = {};
        o.numLineasArmBase = &n;
        o.lineasArmBase = &lineas;
        ASSERT_EQ(hoja("/PLANOS/NOTAS.FPL", &p, &o), 1);
        std::vector<std::string> vistas;
        for (int32_t i = 0; i < n; i++) vistas.push_back(lineas[i]);
        EXPECT_EQ(vistas, c.lineas);
        cad_libera_lineas(n, lineas);
    }
    // a caller that asks for nothing back (the plans environment's
    // callback, TRABEX's batch drawing) gets its sheet without a report
    defplano_planta_t p = prueba_plano_planta();
    p.bordes_alveoplaca.con = 1;
    int16_t r = 0;
    const std::vector<std::string> cajas = prueba_informes([&] { r = hoja("/PLANOS/NOTAS.FPL", &p, nullptr); });
    EXPECT_EQ(r, 1);
    EXPECT_TRUE(cajas.empty()) << cajas.front();
}

/* ---------------------------------------------------------------- measured bars */

struct medicion_t {
    int llamadas = 0;
    BOOL midiendo = FALSO;
    BYTE modo = 0;
    std::vector<BOOL> vistas;
};
medicion_t s_med;

// The first 14 view flags in file order.
std::vector<BOOL> banderas(opciones_vistas_armados_t *o)
{
    std::vector<BOOL> v;
    for (int i = 0; i < 14; i++) v.push_back(*visarml_bandera(o, i));
    return v;
}

// The slab reinforcement drawing as the slab results give it: three bars,
// and what it saw.
void armados(vplan_salida_t *, planta_uni_t *, const BYTE *, const defplano_planta_t *, int16_t, int32_t)
{
    s_med.llamadas++;
    s_med.midiendo = sp_midiendo_barras();
    s_med.modo = sp_modo_medicion();
    if (confgce_existe())
        s_med.vistas = banderas(confgce_opciones_vistas_armados());
    for (int16_t d : {12, 8, 16}) {
        const sp_barra_medicion_t b = {d, d / 4.0, d / 2};
        sp_anyade_barra_medicion(&b);
    }
}

// A sheet that asks for the measured bars gets those the reinforcement
// drawing added, in its order, with its mode published while it drew; a
// sheet that does not ask collects none; sp_barras_medicion sets the ten
// views while it collects and puts them back, and a sheet's own list
// survives it.
TEST_F(HojaSalidas, BarrasMedidasEntregadasEnOrden)
{
    con_hueco();
    sp_servicios_t sv = {};
    sv.dibuja_armados = armados;
    sp_registra_servicios(&sv);
    defplano_planta_t p = prueba_plano_planta();
    p.armadura.con = 1;
    p.aref_long_inf.con = 1;
    int16_t n = -1;
    sp_barra_medicion_t *barras = nullptr;
    sp_salidas_hoja_t o = {};
    o.numBarrasMedi = &n;
    o.barrasMedi2 = &barras;
    o.modoMedicion = 3;
    s_med = medicion_t{};
    ASSERT_EQ(hoja("/PLANOS/MEDI.FPL", &p, &o), 1);
    ASSERT_EQ(s_med.llamadas, 1);
    EXPECT_TRUE(s_med.midiendo);
    EXPECT_EQ(s_med.modo, 3);
    ASSERT_EQ(n, 3);
    ASSERT_NE(barras, nullptr);
    EXPECT_EQ(barras[0].diametro, 12);
    EXPECT_EQ(barras[1].diametro, 8);
    EXPECT_EQ(barras[2].diametro, 16);
    EXPECT_DOUBLE_EQ(barras[2].longitud, 4.0);
    EXPECT_EQ(barras[2].numero, 8);
    mem_free(barras);
    EXPECT_FALSE(sp_midiendo_barras());
    EXPECT_EQ(sp_modo_medicion(), 0);

    s_med = medicion_t{};
    ASSERT_EQ(hoja("/PLANOS/MEDI.FPL", &p, nullptr), 1);
    EXPECT_EQ(s_med.llamadas, 1);
    EXPECT_FALSE(s_med.midiendo);

    // the beam measurements' collection, inside a sheet's own list
    confgce_crea(vdefObra.normaHorm);
    opciones_vistas_armados_t *v = confgce_opciones_vistas_armados();
    for (int i = 0; i < OVA_NUM_OPCIONES; i++) *visarml_bandera(v, i) = i % 2;
    const std::vector<BOOL> antes = banderas(v);
    sp_inicia_barras_medicion(5);
    const sp_barra_medicion_t propia = {20, 1.0, 1};
    sp_anyade_barra_medicion(&propia);
    s_med = medicion_t{};
    n = -1;
    barras = nullptr;
    sp_barras_medicion(&n, &barras, pl_);
    EXPECT_EQ(s_med.vistas, (std::vector<BOOL>{1, 1, 1, 1, 0, 1, antes[6], antes[7], antes[8], 0, 1, antes[11], 1, 0}));
    EXPECT_EQ(banderas(v), antes);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(barras[0].diametro, 12);
    mem_free(barras);
    EXPECT_TRUE(sp_midiendo_barras());
    EXPECT_EQ(sp_modo_medicion(), 5);
    n = -1;
    sp_entrega_barras_medicion(&n, &barras);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(barras[0].diametro, 20);
    mem_free(barras);
    confgce_libera();
    // without a list nothing is handed over
    n = -1;
    barras = nullptr;
    sp_entrega_barras_medicion(&n, &barras);
    EXPECT_EQ(n, -1);
    EXPECT_EQ(barras, nullptr);
}

}   // namespace
