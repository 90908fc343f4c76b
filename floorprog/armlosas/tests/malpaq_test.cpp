// Tests of the bundle record and of writing an edited bundle back: a bundle
// alone (diameter, a place added, the code-5 hooks), a bundle carried over
// its grouping (ratio and absolute overhangs, an end pulled across the
// grouping line, a 1 mm overhang, the clamp to a short stretch, a place
// removed), the split of a waffle grouping under AGRUP_RETIC, a bundle
// whose places do not follow each other, and keeping or dropping the
// change.
#include "malpaq.h"

#include <gtest/gtest.h>

#include "../../../dialog/tests/prueba_guion.h"
#include "bucledlg.h"
#include "confgce.h"
#include "convers.h"
#include "dialogos.h"
#include "dlgevt.h"
#include "modarml.h"
#include "genusfon.h"
#include "prueba_pantalla_planta.h"
#include "recurgen.h"
#include "textuni.h"
#include "velkmsg.h"
#include "obra.h"
#include "prueba_informes.h"
#include "prueba_malla_armado.h"

namespace {

class Paquete : public PruebaMallaArmado {
protected:
    // Grouping key 7 over alignments 0..3, lines [l0, 9]; bars [x0, x1]
    // (alignment 3 starting at x3), the label on alignment 1.
    void agrupacion(double x0, double x1, double x3, double l0 = 1, double l3 = 1, bool segunda = false)
    {
        std::vector<std::vector<barra_prueba_t>> a(4);
        for (int A = 0; A < 4; A++) {
            barra_prueba_t b{A == 3 ? x3 : x0, x1, y_de(A)};
            b.clave = 7, b.l0 = A == 3 ? l3 : l0, b.l1 = 9, b.texto = A == 1;
            a[A].push_back(b);
            if (segunda) {
                barra_prueba_t s{2, 8, y_de(A)};
                s.lugar = 2, s.clave = 7, s.l0 = b.l0, s.l1 = 9;
                a[A].push_back(s);
            }
        }
        crea(4, a);
    }
    // Edits the bundle of alignment 1 through f and writes it.
    template <class F> void edita(F f, int A = 1, int G = 1)
    {
        fal_t *l = nullptr;
        fal_t *p = prepara(A, G, &l);
        f(modpaq);
        ASSERT_TRUE(mal_aplica_paquete(l, p, 0, 1, y_de(A), A, &entorno_));
        mal_libera_paquete();
    }
    double inicio(int A) { return barras(A).at(0).x0; }
    double fin(int A) { return barras(A).at(0).x1; }
};

TEST_F(Paquete, RegistroDelPaquete)
{
    agrupacion(0.6, 9.4, 0.2, 1, 1, true);
    abre();
    fal_t *l = nullptr;
    prepara(1, 1, &l);
    ASSERT_NE(modpaq, nullptr);
    EXPECT_NEAR(modpaq->absIni, 0.02, 1e-9);
    EXPECT_NEAR(modpaq->absFin, 9.98, 1e-9);
    EXPECT_EQ(modpaq->cantoIniCm, 25);
    EXPECT_EQ(modpaq->activada[0] + modpaq->activada[1] + modpaq->activada[2], 2);
    EXPECT_NEAR(modpaq->separacion[0], 15.0, 1e-9);   // code 30 x 5 mm
    EXPECT_NEAR(modpaq->absIniLinea[0], 1.0, 1e-6);
    EXPECT_NEAR(modpaq->absFinLinea[1], 9.0, 1e-6);
    EXPECT_EQ(modpaq->pataIcm[0], -1);   // inside the slab, no hook
    EXPECT_NEAR(modpaq->absIniBarra[2], modpaq->absIniBarra[1], 1e-9);   // the absent place copies the last
    EXPECT_EQ(modpaq->barraPaq[2], nullptr);
    fal_libera_barras(l);
}

// One bundle of a grouping edited; every bundle follows.  Columns: the
// fixture (bars, alignment 3's start and lines), the edit, the expected
// starts and ends of alignments 0..3.
TEST_F(Paquete, EdicionLlevadaALaAgrupacion)
{
    struct caso_t {
        const char *nombre;
        double x0, x1, x3, l0, l3;
        double nuevoIni, nuevoFin;
        double ini[4], fin[4];
    } casos[] = {
        // start overhang 0.40 -> 0.20: halved everywhere (0.80 -> 0.40 on 3)
        {"mitad", 0.6, 9.4, 0.2, 1, 1, 0.8, 9.4, {0.8, 0.8, 0.8, 0.6}, {9.4, 9.4, 9.4, 9.4}},
        // start on its line pulled 0.30 out: 0.30 beyond every line
        {"desde la linea", 1.0, 9.4, 2.0, 1, 2, 0.7, 9.4, {0.7, 0.7, 0.7, 1.7}, {9.4, 9.4, 9.4, 9.4}},
        // end on the line pulled 0.10 inside: every end 0.10 inside
        {"fin hacia dentro", 0.6, 9.0, 0.6, 1, 1, 0.6, 8.9, {0.6, 0.6, 0.6, 0.6}, {8.9, 8.9, 8.9, 8.9}},
        // start pulled across the line: a negative ratio (-0.5)
        {"razon negativa", 0.6, 9.4, 0.2, 1, 1, 1.2, 9.4, {1.2, 1.2, 1.2, 1.4}, {9.4, 9.4, 9.4, 9.4}},
        // a 1 mm overhang pulled to 0.30: set, not scaled by 300
        // (whole-cm lengths, which the editor keeps as they are)
        {"un milimetro", 0.999, 9.399, 0.599, 1, 1, 0.7, 9.399, {0.7, 0.7, 0.7, 0.7}, {9.399, 9.399, 9.399, 9.399}},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        agrupacion(c.x0, c.x1, c.x3, c.l0, c.l3);
        abre();
        const std::vector<uint32_t> pos = posiciones(1);
        const std::string antes = bytes();
        edita([&](mal_paquete_t *m) { m->absIniBarra[0] = c.nuevoIni, m->absFinBarra[0] = c.nuevoFin; });
        // rewritten in place: only the ends of the grouping's records change
        for (size_t d : diferencias(antes, bytes())) {
            bool enExtremos = false;
            for (uint32_t p : pos) enExtremos = enExtremos || (d >= p + 12 && d < p + 28);
            EXPECT_TRUE(enExtremos) << d;
        }
        for (int A = 0; A < 4; A++) {
            EXPECT_NEAR(inicio(A), c.ini[A], 2e-5) << A;
            EXPECT_NEAR(fin(A), c.fin[A], 2e-5) << A;
            EXPECT_EQ(barras(A).at(0).agru, 1);
        }
        fal_cierra_fichero();
        mal_borra_copias(pl_);
    }
}

// An end scaled past a shorter stretch stops 2 cm inside it with the slab
// depth less 6 cm as its hook; the edited bundle inside keeps no hook.
TEST_F(Paquete, RecorteAlTramo)
{
    agrupacion(0.6, 9.4, 0.6);
    tramos_[2].fin.x = 9.5;
    abre();
    edita([](mal_paquete_t *m) { m->absFinBarra[0] = 9.8; });   // overhang 0.4 -> 0.8
    EXPECT_NEAR(fin(1), 9.8, 2e-5);
    EXPECT_FLOAT_EQ((float)barras(1)[0].pD, 0.0f);
    EXPECT_NEAR(fin(2), 9.48, 2e-5);
    EXPECT_FLOAT_EQ((float)barras(2)[0].pD, 0.19f);
    EXPECT_NEAR(fin(0), 9.8, 2e-5);
}

TEST_F(Paquete, PlazaQuitadaEnTodaLaAgrupacion)
{
    agrupacion(0.6, 9.4, 0.6, 1, 1, true);
    abre();
    edita([](mal_paquete_t *m) { m->activada[1] = 0; });
    for (int A = 0; A < 4; A++) EXPECT_EQ(barras(A).size(), 1u) << A;
    int num = 0;
    fal_nuevo_grupo('H', 'I', &num);
    EXPECT_EQ(num, 1);
}

// A bundle alone: its diameter changed and a second place added in its
// alignment; the added record carries no label.
TEST_F(Paquete, PaqueteSolo)
{
    crea(2, {{{1, 5, 0}, {6, 9, 0}}, {}});
    abre();
    edita(
        [](mal_paquete_t *m) {
            m->diametro[0] = 4;
            m->activada[1] = 1, m->absIniBarra[1] = 2, m->absFinBarra[1] = 4, m->diametro[1] = 3;
            m->separacion[1] = 20;
        },
        0, 0);
    const auto b = barras(0);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].diam, 4);
    EXPECT_EQ(b[1].lugar, 2);
    EXPECT_NEAR(b[1].x0, 2, 1e-6);
    EXPECT_EQ(b[1].texto, 0);
    EXPECT_NEAR(b[2].x0, 6, 1e-6);   // the next bundle as it was
}

// A bundle alone changed without a new or removed place is written over
// its own record, whatever order the file keeps: a grouped bar stored
// before it keeps its place and its grouping.
TEST_F(Paquete, PaqueteSoloEnSuSitio)
{
    barra_prueba_t agrupada{6, 9, 0};
    agrupada.clave = 7, agrupada.l0 = 6, agrupada.l1 = 9;
    crea(1, {{agrupada, {1, 5, 0}}});
    abre();
    const std::vector<uint32_t> pos = posiciones(1);
    const std::string antes = bytes();
    edita([](mal_paquete_t *m) { m->diametro[0] = 4; }, 0, 0);
    fal_t *g = nullptr;
    ASSERT_TRUE(fal_lee_agrupacion(1, 'H', 'I', &g, nullptr, nullptr, nullptr));
    ASSERT_NE(g, nullptr);
    EXPECT_NEAR(g->xgi, 6, 1e-6);
    EXPECT_EQ(g->indDiam, 2);
    fal_libera_barras(g);
    for (size_t d : diferencias(antes, bytes())) EXPECT_FALSE(d >= pos[0] && d < pos[0] + 60) << d;
    const auto b = barras(0);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].diam, 4);
}

// Top bars of a solid slab with a start moved inside: the editor drops the
// hook (-1) and none is written, unless the concrete code is 5, where the
// editor's hook stays, written as a level change.
TEST_F(Paquete, PatillaDentroConNormaCinco)
{
    IoS_ = 'S';
    for (int norma : {1, 5}) {
        SCOPED_TRACE(norma);
        vdefObra.normaHorm = norma;
        crea(1, {{{1, 5, 0}}});
        abre();
        edita([&](mal_paquete_t *m) { m->pataIcm[0] = norma == 5 ? 15 : -1, m->absIniBarra[0] = 2; }, 0, 0);
        fal_t *l = lee(0);
        EXPECT_FLOAT_EQ((float)l->pataI, norma == 5 ? 0.15f : 0.0f);
        EXPECT_NEAR(l->xgi, 2, 1e-6);
        EXPECT_EQ(l->patI_desnivel, norma == 5 ? 1 : 0);
        fal_libera_barras(l);
        fal_cierra_fichero();
        mal_borra_copias(pl_);
    }
}

// A waffle grouping over 3, 6, 9, 12 split under AGRUP_RETIC: at 6 the
// bundles after it form grouping 2 with a new key; at 3 the others stay.
// Without the switch nothing is split.
TEST_F(Paquete, ParticionReticular)
{
    tipo_ = 2;
    confgce_opciones_vistas_armados()->reticular_agrupadas[1] = CIERTO;
    struct caso_t {
        bool conmutador;
        int picada;
        int agru[4];   // of 3, 6, 9, 12
        int agrupaciones;
    } casos[] = {
        {true, 6, {1, 0, 2, 2}, 2},
        {true, 3, {0, 1, 1, 1}, 1},
        {false, 6, {1, 1, 1, 1}, 1},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.picada);
        if (c.conmutador)
            setenv("AGRUP_RETIC", "1", 1);
        else
            unsetenv("AGRUP_RETIC");
        std::vector<std::vector<barra_prueba_t>> a(13);
        for (int A : {3, 6, 9, 12}) {
            barra_prueba_t b{0.6, 9.4, y_de(A)};
            b.clave = 7, b.l0 = 1, b.l1 = 9, b.cada = 2;
            a[A].push_back(b);
        }
        crea(13, a);
        abre();
        edita([](mal_paquete_t *m) { m->numero[0] = 3; }, c.picada);
        const int alins[4] = {3, 6, 9, 12};
        for (int k = 0; k < 4; k++) EXPECT_EQ(barras(alins[k]).at(0).agru, c.agru[k]) << alins[k];
        int num = 0;
        fal_nuevo_grupo('H', 'I', &num);
        EXPECT_EQ(num, c.agrupaciones);
        if (c.agrupaciones == 2) {
            fal_t *g = nullptr;
            int c1 = 0;
            ASSERT_TRUE(fal_lee_agrupacion(2, 'H', 'I', &g, nullptr, &c1, nullptr));
            EXPECT_EQ(c1, 8);
            fal_libera_barras(g);
        }
        fal_cierra_fichero();
        mal_borra_copias(pl_);
    }
}

// A bundle of the grouping whose second record is out of place: reported,
// its alignment left as it was, the others written.
TEST_F(Paquete, PlazasFueraDeOrdenOmitenLaAlineacion)
{
    std::vector<std::vector<barra_prueba_t>> a(3);
    for (int A = 0; A < 3; A++) {
        barra_prueba_t b{0.6, 9.4, y_de(A)};
        b.clave = 7, b.l0 = 1, b.l1 = 9;
        barra_prueba_t s{2, 8, y_de(A)};
        s.lugar = A == 2 ? 3 : 2, s.clave = 7, s.l0 = 1, s.l1 = 9;
        a[A] = {b, s};
    }
    crea(3, a);
    abre();
    const auto antes = barras(2);
    const auto cajas = prueba_informes([&] { edita([](mal_paquete_t *m) { m->diametro[0] = 5; }); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("ABS(misma->numero_en_paquete) == i + 1"), std::string::npos);
    EXPECT_EQ(barras(2)[0].diam, antes[0].diam);
    EXPECT_EQ(barras(0)[0].diam, 5);
}

/* ---------------------------------------------------------------- the editor's changes */

class EditorPaquete : public Paquete {
protected:
    std::vector<fal_t> v_;
    // modpaq of the bundle of in-memory bars (x0, x1, hooks, place), stretch
    // x 0..10 with 25 cm depths.
    void bundle(std::vector<barra_prueba_t> bs, char IoS = 'I')
    {
        v_.assign(bs.size(), fal_t{});
        for (size_t k = 0; k < bs.size(); k++) {
            fal_t &f = v_[k];
            f.xgi = bs[k].x0, f.xgd = bs[k].x1, f.pataI = bs[k].pI, f.pataD = bs[k].pD;
            f.numero_en_paquete = (int8_t)bs[k].lugar, f.cada = 30, f.indDiam = 2;
            if (bs[k].clave) f.nAgrupacion = 1, f.lin_agrup[0] = bs[k].l0, f.lin_agrup[2] = bs[k].l1;
            f.sig = k + 1 < v_.size() ? &v_[k + 1] : nullptr;
        }
        ASSERT_TRUE(mal_prepara_paquete(v_.data(), v_.data(), {0, 0}, {10, 0}, 0.25, 0.25, 0, 1, 0, FALSO, 1, 'H', IoS));
    }
};

// 237 cm typed for a place with 15 cm hooks (top bars under code 5, which
// keeps hooks inside the slab): 240 shown, 2.10 m straight, both ends moved
// about the middle; a length under the grouping line is raised to it.
TEST_F(EditorPaquete, LongitudEscrita)
{
    vdefObra.normaHorm = 5;
    bundle({{1, 3, 0, 1, 0, 0, 0, 0.15, 0.15}}, 'S');
    EXPECT_EQ(mal_longitud_mostrada(0), 230);
    mal_cambia_longitud(0, 0, 237, FALSO);
    EXPECT_EQ(mal_longitud_mostrada(0), 240);
    EXPECT_NEAR(modpaq->absFinBarra[0] - modpaq->absIniBarra[0], 2.10, 1e-9);
    EXPECT_NEAR(modpaq->absIniBarra[0], 0.95, 1e-9);
    bundle({{0.8, 3.2, 0, 1, 7, 1, 3}});
    mal_cambia_longitud(0, 0, 100, FALSO);
    EXPECT_NEAR(modpaq->absIniBarra[0], 1.0, 1e-9);
    EXPECT_NEAR(modpaq->absFinBarra[0], 3.0, 1e-9);
}

// The start of a top bar at the slab edge pulled inside: no hook (-1),
// but under concrete code 5 the edge hook stays.  Pulled past the stretch
// start it stops at 2 cm inside with the depth less 6 cm.
TEST_F(EditorPaquete, InicioDentroYRecorte)
{
    for (int norma : {1, 5}) {
        SCOPED_TRACE(norma);
        vdefObra.normaHorm = norma;
        bundle({{0.02, 3, 0}}, 'S');
        EXPECT_EQ(modpaq->pataIcm[0], 0);
        mal_cambia_longitud(0, -1, 200, FALSO);
        EXPECT_NEAR(modpaq->absIniBarra[0], 1.0, 1e-9);
        EXPECT_EQ(modpaq->pataIcm[0], norma == 5 ? 0 : -1);
    }
    vdefObra.normaHorm = 1;
    bundle({{1, 3, 0}});
    EXPECT_EQ(modpaq->pataIcm[0], -1);
    mal_cambia_longitud(0, -1, 500, FALSO);
    EXPECT_NEAR(modpaq->absIniBarra[0], 0.02, 1e-9);
    EXPECT_EQ(modpaq->pataIcm[0], 19);
    mal_cambia_patilla(0, CIERTO, -4);
    EXPECT_EQ(modpaq->pataIcm[0], 0);
}

// Only the last present place can go, and a place can come only after a
// present one; an added place copies the one before it.
TEST_F(EditorPaquete, PlazasConmutables)
{
    bundle({{0, 6, 0, 1}, {1, 5, 0, 2}, {2, 4, 0, 3}});
    EXPECT_FALSE(mal_plaza_conmutable(0));
    EXPECT_FALSE(mal_plaza_conmutable(1));
    EXPECT_TRUE(mal_plaza_conmutable(2));
    mal_activa_plaza(2, FALSO);
    EXPECT_TRUE(mal_plaza_conmutable(1));
    EXPECT_TRUE(mal_plaza_conmutable(2));
    mal_activa_plaza(1, FALSO);
    EXPECT_FALSE(mal_plaza_conmutable(2));
    mal_activa_plaza(1, CIERTO);
    EXPECT_NEAR(modpaq->absIniBarra[1], 0, 1e-9);
    EXPECT_NEAR(modpaq->absFinBarra[1], 6, 1e-9);
}

TEST_F(Paquete, GuardarYDescartar)
{
    agrupacion(0.6, 9.4, 0.2);
    guarda_y_descarta([&] { edita([](mal_paquete_t *m) { m->absIniBarra[0] = 0.8; }); });
    reabre();
    EXPECT_NEAR(inicio(3), 0.6, 2e-5);
}

/* ---------------------------------------------------------------- dialogs 282 and 285 */

class DialogoPaquete : public EditorPaquete {
protected:
    pantalla_planta_t pantalla_;
    GuionPrueba guion_;
    void SetUp() override
    {
        EditorPaquete::SetUp();
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        pantalla_planta_abre(&pantalla_);
        conv_carga_textos();
        res_InicRecursos("/usr/VELK/BRALDEN/UNIDIR", 1);
    }
    void TearDown() override
    {
        guion_.quita();
        mal_libera_dialogos_paquete();
        res_ReiniciaModulo();
        conv_libera_textos();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        EditorPaquete::TearDown();
    }
    BOOL ejecuta(std::vector<GuionPrueba::paso_t> pasos)
    {
        guion_.instala(bucle_GetHWND());
        for (auto &p : pasos) guion_.paso(std::move(p));
        const BOOL r = mal_edita_paquete(pl_);
        guion_.quita();
        return r;
    }
    // A value typed into item id of the running dialog.
    static GuionPrueba::paso_t escribe(int16_t id, const char *texto)
    {
        return [id, texto] {
            qdlog d = dlg_GetDlogPtr();
            qitem it = dlg_GetItem(d, id);
            dlg_SetTextoItem(d, it, texto);
            it->func(d, it, nullptr);
        };
    }
    static bool ve(int16_t id) { return dlg_ItemVisible(dlg_GetItem(dlg_GetDlogPtr(), id)); }
};

// The editor of a top bundle under code 5: the length typed in the middle
// item, a second place added with its check, the spacing typed rounded
// down; accepted, modpaq holds the edit.  Cancelled, the dialog says so.
TEST_F(DialogoPaquete, EdicionAceptada)
{
    vdefObra.normaHorm = 5;
    bundle({{1, 3, 0, 1, 0, 0, 0, 0.15, 0.15}}, 'S');
    std::vector<bool> vistos;
    EXPECT_TRUE(ejecuta({[&] { vistos = {ve(1), ve(14), ve(27), ve(0), ve(5), ve(2)}; }, escribe(6, "237"),
                         [] { GuionPrueba::clic_id(14); }, escribe(18, "12.3"),
                         [&] { vistos.push_back(ve(18)); }, [] { GuionPrueba::clic_id(56); }}));
    // the checks of place 1 (the last present) and place 2 (after a present
    // one) shown, place 3's not; no waffle items; the spacing shown
    EXPECT_EQ(vistos, (std::vector<bool>{true, true, false, false, true, false, true}));
    EXPECT_EQ(mal_longitud_mostrada(0), 240);
    EXPECT_NEAR(modpaq->absFinBarra[0] - modpaq->absIniBarra[0], 2.10, 1e-9);
    ASSERT_EQ(modpaq->activada[1], 1);
    EXPECT_NEAR(modpaq->separacion[1], 12.0, 1e-9);
    EXPECT_FALSE(ejecuta({[] { GuionPrueba::clic_id(57); }}));
}

// The editor is centred in the floor mode's dialog rectangle (its drawing
// zone), and every second length typed from the keyboard takes the focus on
// to the next item; a length set by other means leaves the focus alone.
TEST_F(DialogoPaquete, LugarYFocoDelTeclado)
{
    bundle({{1, 3, 0, 1, 0, 0, 0, 0.15, 0.15}}, 'I');
    rect16_t r{};
    std::vector<int16_t> focos;
    const auto teclea = [&](int16_t id, const char *texto, bool teclado) {
        return [&, id, texto, teclado] {
            qdlog d = dlg_GetDlogPtr();
            qitem it = dlg_GetItem(d, id);
            dlg_SetFoco(d, it, 0);
            dlg_SetTextoItem(d, it, texto);
            struct evento_t ev;
            dlg_EventoDefecto(&ev);   // a key event
            it->func(d, it, teclado ? &ev : nullptr);
            qitem f = dlg_GetItemFoco(d);
            focos.push_back(f != nullptr ? f->id : -1);
        };
    };
    EXPECT_TRUE(ejecuta({[&] { r = dlg_GetDlogPtr()->rect; }, teclea(6, "237", true), teclea(6, "250", true),
                         teclea(6, "260", false), teclea(6, "270", true), teclea(6, "280", true),
                         [] { GuionPrueba::clic_id(56); }}));
    const rect16_t zona = mal_rect_dialogos_planta();
    EXPECT_NEAR((r.left + r.right) / 2.0, (zona.left + zona.right) / 2.0, 1.0);
    EXPECT_GE(r.top, zona.top);   // its title bar above it, centred with it
    EXPECT_LE(r.bottom, zona.bottom);
    ASSERT_EQ(focos.size(), 5u);
    EXPECT_EQ(focos[0], 6);
    EXPECT_NE(focos[1], 6) << "the second keyboard edit moves on";
    EXPECT_EQ(focos[2], 6) << "not from the keyboard";
    EXPECT_EQ(focos[3], 6);
    EXPECT_NE(focos[4], 6);
}

}  // namespace
