// Tests of the modify-bar option's edits on a bar of a schedule: the typed
// count (its minimum, its evenness and its cap), the diameter with the hooks
// it lengthens, and the ranges of the segment-length and axis-dimension
// edits, a bar longer than the largest bar length among them.
#include "opmodarm.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "barra.h"
#include "brochal.h"
#include "dlgport.h"
#include "pilport.h"
#include "polig2d.h"
#include "../../../dialog/tests/prueba_guion.h"
#include "rectng.h"
#include "tramo.h"
#include "vigconv.h"
#include "zona2d.h"
#include "p_armado.h"
#include "p_barra.h"
#include "p_despba.h"
#include "p_portico.h"
#include "prueba_portico.h"
#include "prueba_dlgport.h"
#include "prueba_fuentes_planos.h"
#include "prueba_informes.h"
#include "velknomb.h"
#include "vigbarra.h"
#include "vigopc.h"
#include "vigserie.h"

namespace {

// A two-span frame of 4 m spans with one bar, its reinforcement object and
// schedules as the editor draws them, the bar captured.
class ModificaBarra : public PruebaEditor {
protected:
    struct opciones oc_ = {};
    dlg_portico_t dlgp_ = {};
    opmoda_datos_t o_ = {};
    struct portico *p = nullptr;
    array_t *vertices = nullptr;
    opc_portico_t opc = {};
    armado_portico_t *arm = nullptr;

    void SetUp() override
    {
        PruebaEditor::SetUp();
        copia_planos();
        oc_.LongMaxBarras = 12;
        oc_.sepVerMin = 0.02;
        dlgp_.opc_calc = &oc_;
        dlgp_.obra = &obra_;
        o_.dlgp = &dlgp_;
        o_.ind_cota = -1;
        port_entrada_opciones_t e = {};
        e.lado_acotar = 'A';
        e.dibujar_barras_en_viga = 1;
        for (int i = 0; i < 5; i++) e.grosor[i] = (int16_t)i;
        for (int i = 0; i < 11; i++) e.tamanyo[i] = (int16_t)(i % 5);
        for (auto &f : e.formato_cota) f = {1, 0};
        e.div_escala = e.div_escala_secciones = 1;
        e.editando = 1;
        port_inicia_opciones_plano(&opc, &e);
        vertices = arr_Crear(0, elem_PUNTO2D, 0);
        for (int i = 0; i <= 2; i++) arr_AnyadirPunto2D(vertices, 4. * i, 0.);
    }
    void TearDown() override
    {
        if (arm != nullptr) arm_Destruir(arm);
        vacia_registros();
        if (o_.plg_estirar != nullptr) Plg2D_Libera(o_.plg_estirar);
        if (p != nullptr) vig_libera_portico(p);
        port_libera_opciones(&opc);
        arr_Destruir(vertices);
        PruebaEditor::TearDown();
    }
    void vacia_registros()
    {
        if (dlgp_.tramos != nullptr) arr_DestruirPunteros(dlgp_.tramos, [](void *t) { tr_libera_tramo((struct tr_tramo_t *)t); });
        if (dlgp_.pilares != nullptr) arr_DestruirPunteros(dlgp_.pilares, pil_libera);
        if (dlgp_.brochales != nullptr) arr_DestruirPunteros(dlgp_.brochales, br_libera);
        dlgp_.tramos = dlgp_.pilares = dlgp_.brochales = nullptr;
    }
    // A frame with one bar of numero equal bars, its schedules, the bar
    // captured; the bar runs over puntos (dl, dt, dz in span 0) with its
    // long segment larga, by default 0.1 to 3.9 m.
    void prepara(int32_t tipo, int32_t ext, uint16_t numero, std::vector<std::array<double, 3>> puntos = {},
                 uint16_t larga = 0)
    {
        if (arm != nullptr) arm_Destruir(arm);
        arm = nullptr;
        vacia_registros();
        if (p != nullptr) vig_libera_portico(p);
        p = prueba_portico_crea(2, 4.0, 0.0, "P1");
        dlgp_.vig_port = p;
        const double dz = tipo == BARRA_NEG ? -0.05 : -0.3;
        if (puntos.empty()) puntos = {{0.1, 0.1, dz}, {3.9, 0.1, dz}};
        std::vector<struct punto> q;
        for (const auto &c : puntos) q.push_back({0, {c[0], c[1], c[2]}, 0});
        std::vector<const struct punto *> pts;
        for (const struct punto &c : q) pts.push_back(&c);
        // copies across the web; a clip's stacked 0.2 m apart
        const despl_t paso = ext == vig_PIEL_GRAMPO ? despl_t{0., 0., 0.2} : despl_t{0., -0.2, 0.};
        std::vector<struct despl_t> pasos(numero - 1u, paso);
        struct desplaz copias = {(uint16_t)pasos.size(), pasos.empty() ? nullptr : pasos.data()};
        p->barras = arr_CrearPunteros();
        double xo = 1e9, xe = -1e9;
        for (const auto &c : puntos) xo = std::min(xo, c[0]), xe = std::max(xe, c[0]);
        arr_AnyadirPuntero(p->barras, vig_crea_barra(tipo, ext, numero, &copias, 0, 0, 0, FALSO, FALSO, 1, xo, xe,
                                                     0, 0, larga, (uint16_t)pts.size(), pts.data(), FALSO, FALSO,
                                                     FALSO));
        dlgp_.tramos = arr_CrearPunteros();
        dlgp_.pilares = arr_CrearPunteros();
        dlgp_.brochales = arr_CrearPunteros();
        ASSERT_TRUE(vig_tramos_de_portico(p, dlgp_.tramos, 0.03, 0.03, 0.03, 0.2, &obra_));
        ASSERT_TRUE(vig_pilares_brochales_de_portico(p, dlgp_.tramos, dlgp_.pilares, dlgp_.brochales));
        arm = arm_Crear(p, vertices, &opc, nullptr, -1., 1.);
        despiece_t *d = despiece();
        ASSERT_EQ(desp_GetNumBarras(d), 1u);
        o_.armado = arm;
        o_.despiece = d;
        o_.barra = desp_GetBarra(d, 0);
        o_.campo = opmoda_NUM_BARRAS;
        o_.plg_campo = texto(txt_NUM_BARRAS);
        o_.armado_fijo = arm;
        dlgp_.guardar = dlgp_.calcular = FALSO;
    }
    // Nothing captured.
    void suelta()
    {
        o_.armado = nullptr;
        o_.despiece = nullptr;
        o_.barra = nullptr;
        o_.campo = opmoda_NINGUNO;
        o_.plg_campo = nullptr;
        o_.ind_cota = -1;
    }
    barra_dib_t *barra() const { return desp_GetBarra(o_.despiece != nullptr ? o_.despiece : despiece(), 0); }
    despiece_t *despiece() const
    {
        for (int32_t i = 0; i < 3; i++)
            if (desp_GetNumBarras(arm_GetDespiece(arm, i)) > 0) return arm_GetDespiece(arm, i);
        return nullptr;
    }
    // The polygon a text slot of the bar registered in its schedule's zone.
    const Plg2D *texto(int32_t slot) const
    {
        const barra_dib_t *ba = barra();
        if (ba == nullptr || ba->textos[slot] == nullptr || ba->textos[slot]->indice == PAL_SIN_INDICE) return nullptr;
        return Zona2D_GetPoligono(desp_GetZona(ba->despiece), ba->textos[slot]->indice);
    }
    // A point inside a polygon, a quarter of the way across its limits.
    static std::pair<double, double> dentro(const Plg2D *q, double f = 0.25)
    {
        double ox = 0, oy = 0, ex = 0, ey = 0;
        rec_GetLimites(Plg2D_GetLimites(const_cast<Plg2D *>(q)), &ox, &oy, &ex, &ey);
        return {ox + f * (ex - ox), oy + 0.5 * (ey - oy)};
    }
    // Vertex k of the bar's schedule copy, where its grip sits.
    std::pair<double, double> vertice(uint16_t k) const
    {
        double x = 0, y = 0;
        arr_GetPunto2D(ba_GetPoligonal(barra(), CIERTO), k, &x, &y);
        return {x, y + ba_GetDesplVertical(barra())};
    }
    // A top bar from 0.1 to 3.9 m, its end grip captured and grabbed.
    void agarra_extremo()
    {
        prepara(BARRA_NEG, 0, 1);
        suelta();
        const auto v = vertice((uint16_t)(ba_GetIndSegLong(barra()) + 1));
        double x = 0, y = 0;
        opmoda_CapturaPunto(&o_, v.first, v.second, &x, &y);
        ASSERT_EQ(o_.campo, opmoda_ESTIRAR_EXT);
        ASSERT_TRUE(opmoda_IniciaEstirar(&o_));
    }
    // Runs fn while the steps type into the edit in place.
    BOOL con_guion(const std::vector<std::function<void()>> &pasos, const std::function<BOOL()> &fn)
    {
        GuionPrueba guion;
        guion.instala(bucle_GetVentanaPrincipal());
        for (const auto &q : pasos) guion.paso(q);
        const BOOL r = fn();
        guion.quita();
        return r;
    }
};

// The edit box in place: its text typed and Return, or Escape.
std::string s_inicial;
std::function<void()> teclea(const char *t)
{
    return [t] {
        qdlog d = dlg_GetDlogPtr();
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->primerItem->tipo, _EditText);
        const char *v = dlg_GetTextoItem(d->primerItem);
        if (s_inicial.empty()) s_inicial = v != nullptr ? v : "";   // the text the edit opened with
        dlg_SetTextoItem(d, d->primerItem, t);
        plat_entrada_tecla(PLAT_VK_RETURN);
    };
}
std::function<void()> escapa()
{
    return [] {
        qdlog d = dlg_GetDlogPtr();
        const char *v = d != nullptr && d->primerItem != nullptr ? dlg_GetTextoItem(d->primerItem) : nullptr;
        if (s_inicial.empty()) s_inicial = v != nullptr ? v : "";
        plat_entrada_tecla(PLAT_VK_ESCAPE);
    };
}

TEST_F(ModificaBarra, CuentaTecleada)
{
    struct caso_t {
        const char *que;
        int32_t tipo, ext;
        uint16_t numero;
        const char *texto;
        bool cambia;
        int cajas;        // boxes shown (range message, text 128)
        uint16_t queda;   // the count afterwards
    };
    const caso_t casos[] = {
        {"piel impar", BARRA_ALMA, vig_PIEL_NORMAL, 2, "3", false, 1, 2},
        {"piel por debajo del minimo", BARRA_ALMA, vig_PIEL_NORMAL, 2, "1", false, 1, 2},
        {"piel par", BARRA_ALMA, vig_PIEL_NORMAL, 2, "4", true, 0, 4},
        {"la cuenta presente", BARRA_NEG, 0, 2, "2", false, 0, 2},
        {"por encima del tope", BARRA_NEG, 0, 2, "70000", false, 1, 2},
        {"el tope", BARRA_NEG, 0, 2, "9999", true, 0, 9999},
        {"texto sin numero", BARRA_NEG, 0, 2, "abc", false, 0, 2},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        prepara(c.tipo, c.ext, c.numero);
        cajas_mostradas.clear();
        const BOOL r = opmoda_ModificaNumBarras(&o_, c.texto);
        EXPECT_EQ(r != FALSO, c.cambia);
        EXPECT_EQ((int)cajas_mostradas.size(), c.cajas);
        const struct barra *b = (const struct barra *)arr_GetPuntero(p->barras, 0);
        EXPECT_EQ(b->numBarrasIguales, c.queda);
        // marked only on a change; the capture is dropped then, kept otherwise
        EXPECT_EQ(dlgp_.guardar != FALSO, c.cambia);
        EXPECT_EQ(dlgp_.calcular != FALSO, c.cambia);
        EXPECT_EQ(o_.barra == nullptr, c.cambia);
    }
}

TEST_F(ModificaBarra, DiametroMayorAlargaLasPatillasCortas)
{
    // a job with its installed tables and beam series
    obra_t obra{};
    obra_crea(&obra, CIERTO, CIERTO);
    dlgp_.obra = &obra;
    struct caso_t {
        const char *que;
        double long_max;    // the options' largest bar length (m)
        bool cambia;
        int cajas;          // text 126
    };
    const caso_t casos[] = {{"con holgura", 12, true, 0}, {"pasaria de la longitud maxima", 3.9, false, 1}};
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        prepara(BARRA_NEG, 0, 1);
        struct barra *b = ba_GetBarraPort(o_.barra);
        // a short hook at the origin, none at the end
        ASSERT_TRUE(ba_AnyadePata(o_.barra, CIERTO, 5));
        oc_.LongMaxBarras = c.long_max;
        dlgp_.guardar = dlgp_.calcular = FALSO;
        cajas_mostradas.clear();
        char **nombres = nullptr;
        const uint16_t n = vig_diametros_tipo_barra(&obra, 0, FALSO, b->barra.indAcero, b->tipo, &nombres);
        vig_libera_nombres_diametros(nombres, n);
        ASSERT_GE(n, 2);
        const BOOL r = opmoda_ModificaDiametro(&o_, (uint16_t)(n - 1));
        EXPECT_EQ(r != FALSO, c.cambia);
        EXPECT_EQ((int)cajas_mostradas.size(), c.cajas);
        double largo = 0, po = 0, pe = 0;
        vig_longitudes_barra(b, &largo, &po, &pe);
        if (c.cambia) {
            EXPECT_EQ(b->barra.indDiam, n - 1);
            EXPECT_GT(po, 0.05 + 1e-9);      // the short hook grew to the anchorage minimum
            EXPECT_NEAR(pe, 0.0, 1e-12);     // no hook where there was none
            EXPECT_TRUE(dlgp_.guardar && dlgp_.calcular);
        } else {
            EXPECT_EQ(b->barra.indDiam, 0);
            EXPECT_NEAR(po, 0.05, 1e-9);
            EXPECT_FALSE(dlgp_.guardar);
        }
    }
    obra_libera(&obra);
}

TEST_F(ModificaBarra, LaCapturaBajaHastaElCampoDeLaBarra)
{
    prepara(BARRA_POS, 0, 2);
    suelta();
    for (int32_t slot : {txt_NUM_BARRAS, txt_IND_DIAM, txt_LONGITUD}) ASSERT_NE(texto(slot), nullptr) << slot;
    struct caso_t {
        const char *que;
        std::pair<double, double> punto;
        int32_t campo;
        bool al_centro;   // the point returned is the field's centre
    };
    const auto cuenta = dentro(texto(txt_NUM_BARRAS)), cuenta2 = dentro(texto(txt_NUM_BARRAS), 0.75);
    const auto diam = dentro(texto(txt_IND_DIAM)), longitud = dentro(texto(txt_LONGITUD));
    const uint16_t k = ba_GetIndSegLong(barra());
    const caso_t casos[] = {
        {"la cuenta", cuenta, opmoda_NUM_BARRAS, true},
        {"dentro de la misma cuenta", cuenta2, opmoda_NUM_BARRAS, false},
        {"de la cuenta al diametro", diam, opmoda_DIAMETRO, true},
        {"la longitud", longitud, opmoda_LONGITUD, true},
        {"el agarre del origen", vertice(k), opmoda_ESTIRAR_ORG, true},
        {"el agarre del extremo", vertice((uint16_t)(k + 1)), opmoda_ESTIRAR_EXT, true},
        {"fuera de todo", {-50, 50}, opmoda_NINGUNO, false},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        double x = 0, y = 0;
        opmoda_CapturaPunto(&o_, c.punto.first, c.punto.second, &x, &y);
        EXPECT_EQ(o_.campo, c.campo);
        EXPECT_EQ(o_.barra != nullptr, c.campo != opmoda_NINGUNO);
        if (c.campo == opmoda_NINGUNO) {
            EXPECT_EQ(o_.armado, nullptr);
            EXPECT_EQ(o_.despiece, nullptr);
        }
        double cx = c.punto.first, cy = c.punto.second;
        if (c.al_centro) Plg2D_Centro(o_.plg_campo, &cx, &cy);
        EXPECT_NEAR(x, cx, 1e-9);
        EXPECT_NEAR(y, cy, 1e-9);
    }
}

TEST_F(ModificaBarra, GrampoSinAgarresYSeparacionSoloConVarios)
{
    // a clip of legs along the frame from 0.1 to 0.5 across a 0.2 web
    const std::vector<std::array<double, 3>> grampo = {{0.5, 0.1, -0.3}, {0.1, 0.1, -0.3}, {0.1, -0.1, -0.3},
                                                       {0.5, -0.1, -0.3}};
    for (uint16_t n : {1, 3}) {
        SCOPED_TRACE(n);
        prepara(BARRA_ALMA, vig_PIEL_GRAMPO, n, grampo, 1);
        ASSERT_TRUE(ba_EsGrampo(barra()));
        suelta();
        const Plg2D *sep = texto(txt_DESCRIPCION);
        EXPECT_EQ(sep != nullptr, n > 1);
        double x = 0, y = 0;
        if (sep != nullptr) {
            const auto q = dentro(sep);
            opmoda_CapturaPunto(&o_, q.first, q.second, &x, &y);
            EXPECT_EQ(o_.campo, opmoda_SEPARACION);
        }
        for (uint16_t k : {(uint16_t)1, (uint16_t)2}) {
            suelta();
            const auto v = vertice(k);
            const Plg2D *q = nullptr;
            int32_t ind = -1;
            const int32_t campo = opmoda_CampoBarra(&o_, barra(), v.first, v.second, &q, &ind);
            EXPECT_NE(campo, opmoda_ESTIRAR_ORG);
            EXPECT_NE(campo, opmoda_ESTIRAR_EXT);
        }
    }
}

TEST_F(ModificaBarra, CuentaEditadaEnSitio)
{
    struct caso_t {
        const char *que;
        std::vector<std::function<void()>> pasos;
        bool cambia;
        uint16_t queda;
    };
    const caso_t casos[] = {
        {"una cuenta nueva", {teclea("4")}, true, 4},
        {"la cuenta presente", {teclea("2")}, false, 2},
        {"cancelada", {escapa()}, false, 2},
        // refused by the range check: the box stays open for another
        {"fuera de rango y luego valida", {teclea("0"), [] {}, teclea("5")}, true, 5},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        prepara(BARRA_NEG, 0, 2);
        s_inicial.clear();
        const BOOL r = con_guion(c.pasos, [&] { return opmoda_EditaCampo(&o_); });
        EXPECT_EQ(r != FALSO, c.cambia);
        EXPECT_EQ(s_inicial, "2");   // the edit opens on the present count
        EXPECT_EQ(((const struct barra *)arr_GetPuntero(p->barras, 0))->numBarrasIguales, c.queda);
        EXPECT_EQ(o_.barra == nullptr, c.cambia);   // kept captured when nothing changed
        EXPECT_EQ(dlgp_.guardar != FALSO, c.cambia);
    }
}

TEST_F(ModificaBarra, LongitudDelTramoLargoEditadaEnSitio)
{
    struct caso_t {
        const char *que;
        std::vector<std::array<double, 3>> puntos;
        uint16_t larga;
        const char *tecleado;   // NULL: no edit opens
        bool cambia;
        double largo;   // the long segment afterwards (m)
        int cajas;      // text 162
        double long_max;
    };
    const caso_t casos[] = {
        {"acortada", {}, 0, "300", true, 3.0, 0, 12},
        {"la presente", {}, 0, "380", false, 3.8, 0, 12},
        // the largest length lowered after detailing: it may still be shortened
        {"mas larga que la maxima", {}, 0, "250", true, 2.5, 0, 3},
        // starting before the frame: it may grow to the left by up to the largest length
        {"empieza antes del portico", {{-0.5, 0.1, -0.05}, {3.9, 0.1, -0.05}}, 0, "600", true, 6.0, 0, 12},
        {"con patillas en ambos extremos", {{0.1, 0.1, -0.3}, {0.1, 0.1, -0.05}, {3.9, 0.1, -0.05}, {3.9, 0.1, -0.3}},
         1, nullptr, false, 3.8, 1, 12},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        prepara(BARRA_NEG, 0, 1, c.puntos, c.larga);
        oc_.LongMaxBarras = c.long_max;
        o_.campo = opmoda_LONGITUD;
        o_.plg_campo = texto(txt_LONGITUD);
        if (c.larga != 0) {
            // the long segment's own dimension
            o_.campo = opmoda_COTA;
            o_.ind_cota = c.larga;
        }
        cajas_mostradas.clear();
        s_inicial.clear();
        std::vector<std::function<void()>> pasos;
        if (c.tecleado != nullptr) pasos.push_back(teclea(c.tecleado));
        const BOOL r = con_guion(pasos, [&] { return opmoda_ModificaLongitud(&o_); });
        EXPECT_EQ(r != FALSO, c.cambia);
        EXPECT_EQ(cajas_con(162), c.cajas);
        double largo = 0, po = 0, pe = 0;
        vig_longitudes_barra((const struct barra *)arr_GetPuntero(p->barras, 0), &largo, &po, &pe);
        EXPECT_NEAR(largo, c.largo, 1e-6);
        if (c.cajas == 0 && c.puntos.empty()) {
            EXPECT_EQ(s_inicial, "380");
        }
    }
}

TEST_F(ModificaBarra, SeparacionDeGramposEditadaEnSitio)
{
    const std::vector<std::array<double, 3>> grampo = {{0.5, 0.1, -0.3}, {0.1, 0.1, -0.3}, {0.1, -0.1, -0.3},
                                                       {0.5, -0.1, -0.3}};
    struct caso_t {
        const char *tecleado;   // NULL: cancelled
        bool cambia;
        double sep;
    };
    const caso_t casos[] = {{"25", true, 0.25}, {nullptr, false, 0.20}};
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.tecleado != nullptr ? c.tecleado : "cancelada");
        prepara(BARRA_ALMA, vig_PIEL_GRAMPO, 3, grampo, 1);
        o_.campo = opmoda_SEPARACION;
        o_.plg_campo = texto(txt_DESCRIPCION);
        s_inicial.clear();
        const BOOL r =
            con_guion({c.tecleado != nullptr ? teclea(c.tecleado) : escapa()}, [&] { return opmoda_EditaCampo(&o_); });
        EXPECT_EQ(r != FALSO, c.cambia);
        EXPECT_EQ(s_inicial, "20");   // the present spacing, no decimals
        EXPECT_NEAR(vig_separacion_grampos((const struct barra *)arr_GetPuntero(p->barras, 0)), c.sep, 1e-9);
        EXPECT_EQ(dlgp_.guardar != FALSO, c.cambia);
    }
}

TEST(ModoEstirar, PataSoloEnVerticalHaciaSuLado)
{
    struct caso_t {
        double x, y;
        BOOL estirar_pata, superior;
        bool pata;
    };
    const caso_t casos[] = {
        {0.1, -0.5, CIERTO, FALSO, true},    // down, more vertical than horizontal
        {0.1, 0.5, CIERTO, FALSO, false},    // the other side
        {0.1, 0.5, CIERTO, CIERTO, true},    // up for a hook that points up
        {0.6, -0.5, CIERTO, FALSO, false},   // more horizontal
        {0.5, -0.5, CIERTO, FALSO, false},   // as much: straight
        {0.1, -0.5, FALSO, FALSO, false},    // no hook may be drawn
    };
    for (const caso_t &c : casos)
        EXPECT_EQ(opmoda_EsModoPata(0, c.x, 0, c.y, c.estirar_pata, c.superior) != FALSO, c.pata)
            << c.x << " " << c.y << " " << c.superior;
}

TEST_F(ModificaBarra, EstirarPasadoUnVerticePideLaDistanciaAlVertice)
{
    ASSERT_NO_FATAL_FAILURE(agarra_extremo());
    EXPECT_NEAR(o_.xorg, 3.9, 1e-9);
    // dragged along the frame past the axis at 4 m
    o_.xcur = 5.0;
    o_.ycur = o_.yorg;
    int16_t cursor = 0;
    EXPECT_NEAR(opmoda_AjustaCoordenada(&o_, 5.0, o_.yorg, FALSO, &cursor), 5.0, 1e-9);
    EXPECT_EQ(cursor, 20);
    EXPECT_NEAR(opmoda_AjustaCoordenada(&o_, 50.0, o_.yorg, FALSO, &cursor), o_.xmax, 1e-9);
    EXPECT_EQ(cursor, 21);
    s_inicial.clear();
    const BOOL r = con_guion({teclea("150")}, [&] { return opmoda_Estirar(&o_); });
    EXPECT_TRUE(r);
    EXPECT_EQ(s_inicial, "100");   // from the axis to the new end
    double xo = 0, xe = 0;
    vig_x_barra(p, (const struct barra *)arr_GetPuntero(p->barras, 0), &xo, &xe);
    EXPECT_NEAR(xo, 0.1, 1e-6);
    EXPECT_NEAR(xe, 5.5, 1e-6);   // the axis, 3.9 m from the origin, and 1.5 m past it
    EXPECT_TRUE(dlgp_.guardar && dlgp_.calcular);
}

TEST_F(ModificaBarra, EstirarEnVerticalAnyadeUnaPatilla)
{
    ASSERT_NO_FATAL_FAILURE(agarra_extremo());
    ASSERT_TRUE(o_.estirar_pata);
    EXPECT_FALSE(o_.pata_superior);   // a top bar's hook points down
    o_.xcur = o_.xorg;
    o_.ycur = o_.yorg - 0.4;
    s_inicial.clear();
    const BOOL r = con_guion({teclea("40")}, [&] { return opmoda_Estirar(&o_); });
    EXPECT_TRUE(r);
    EXPECT_EQ(s_inicial, "40");
    double largo = 0, po = 0, pe = 0;
    vig_longitudes_barra((const struct barra *)arr_GetPuntero(p->barras, 0), &largo, &po, &pe);
    EXPECT_NEAR(pe, 0.40, 1e-6);
    EXPECT_NEAR(po, 0.0, 1e-9);
    EXPECT_NEAR(largo, 3.8, 1e-6);
}

TEST(RangosModificaBarra, LongitudDeSegmento)
{
    struct caso_t {
        const char *que;
        int32_t s, L, M;
        BOOL larga, grampo;
        int32_t crec_izq, crec_der;
        double min, max;
        bool cero;
    };
    const caso_t casos[] = {
        {"tramo largo con holgura", 300, 400, 1200, CIERTO, FALSO, 50, 20, 100, 370, false},
        {"patilla", 30, 400, 1200, FALSO, FALSO, 1200, 1200, 20, 830, true},
        {"grampo", 30, 80, 1200, FALSO, CIERTO, 1200, 1200, 20, 590, false},
        // longer than the largest bar length: it may be shortened
        {"barra mas larga que la maxima", 1300, 1300, 1200, CIERTO, FALSO, 0, 0, 100, 1300, false},
        {"minimo por encima del presente", 80, 1300, 1200, CIERTO, FALSO, 0, 0, 80, 80, false},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        rango_valido r;
        opmoda_RangoLongitud(c.s, c.L, c.M, c.larga, c.grampo, c.crec_izq, c.crec_der, 20, 100, &r);
        EXPECT_DOUBLE_EQ(r.val_min, c.min);
        EXPECT_DOUBLE_EQ(r.val_max, c.max);
        EXPECT_EQ(r.permite_cero != 0, c.cero);
        EXPECT_LE(r.val_min, r.val_max);
    }
    EXPECT_EQ(opmoda_CrecimientoDisponible(1300, 1200), 0);
    EXPECT_EQ(opmoda_CrecimientoDisponible(400, 1200), 800);
}

class ValidaRango : public PruebaEditor {};

TEST_F(ValidaRango, CotaDeEjeSinCeroFueraDelRango)
{
    rango_valido r;
    opmoda_RangoCotaBarra(120, 30, 50, CIERTO, &r);   // the end on the first point: v - r .. v + i
    EXPECT_DOUBLE_EQ(r.val_min, 70);
    EXPECT_DOUBLE_EQ(r.val_max, 150);
    struct caso_t {
        const char *texto;
        bool acepta;
        size_t cajas;
    };
    const caso_t casos[] = {{"100", true, 0}, {"0", false, 1}, {"151", false, 1}, {"x", false, 0}};
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.texto);
        cajas_mostradas.clear();
        EXPECT_EQ(opmoda_ValidaRango(c.texto, &r) != FALSO, c.acepta);
        EXPECT_EQ(cajas_mostradas.size(), c.cajas);
    }
    opmoda_RangoCotaBarra(30, 30, 50, FALSO, &r);   // the end on the second point: v - i .. v + r
    EXPECT_DOUBLE_EQ(r.val_min, 0);
    EXPECT_TRUE(opmoda_ValidaRango("0", &r));   // 0 inside the range
}

}   // namespace
