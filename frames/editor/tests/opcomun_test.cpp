// Tests of the selection commons of the bar and stirrup options over a
// synthetic drawing tree: a test frame dialog whose drawing holds a stirrups
// group of three stirrups and a reinforcement group of three breakdowns,
// reached through the commons' accessor table.  The cases: going down and
// up the levels, the snap when an element is entered, the highlight drawn
// and erased on screen, the prompts and the cursor of start and end, the
// second button of the divide options, and a rebuilt drawing between two
// captures (run under the address sanitizer).
#include "opcomarm.h"
#include "opcomest.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <memory>
#include <string>
#include <vector>

#include "cursores.h"
#include "prueba_editor.h"
#include "rectng.h"
#include "velkdgen.h"
#include "vplan.h"
#include "vplan_atributos.h"

namespace {

struct Rect {
    double ox, oy, ex, ey;
};

// The synthetic tree: every object is its rectangles.
struct Objeto {
    struct limites_t *lim[2] = {nullptr, nullptr};   // kind 0 and kind 1
    explicit Objeto(Rect todo) : Objeto(todo, todo) {}
    Objeto(Rect todo, Rect rotulo)
    {
        lim[0] = rec_Crea(todo.ox, todo.oy, todo.ex, todo.ey);
        lim[1] = rec_Crea(rotulo.ox, rotulo.oy, rotulo.ex, rotulo.ey);
    }
    ~Objeto()
    {
        rec_Libera(lim[0]);
        rec_Libera(lim[1]);
    }
};
struct Grupo {
    Objeto contorno;
    std::vector<std::unique_ptr<Objeto>> hijos;
    explicit Grupo(Rect r) : contorno(r) {}
};
struct Armado : Grupo {
    std::vector<std::unique_ptr<Grupo>> despieces;
    using Grupo::Grupo;
};
struct Dibujo {
    Grupo estribos{{0, 0, 12, 2}};
    Armado armado{{0, 3, 12, 9}};
    std::vector<std::unique_ptr<Grupo>> &despieces = armado.despieces;
    Dibujo()
    {
        // three stirrups side by side, touching at x 4 and 8
        for (int i = 0; i < 3; i++) estribos.hijos.push_back(std::make_unique<Objeto>(Rect{4.0 * i, 0.5, 4.0 * i + 4, 1.5}));
        // breakdowns 0 and 1 overlap at y 5..6; 2 holds two bars whose labels overlap
        despieces.push_back(std::make_unique<Grupo>(Rect{0, 3, 12, 6}));
        despieces.push_back(std::make_unique<Grupo>(Rect{0, 5, 12, 7}));
        despieces.push_back(std::make_unique<Grupo>(Rect{0, 7.5, 12, 9}));
        despieces[0]->hijos.push_back(std::make_unique<Objeto>(Rect{0.5, 3.2, 5.5, 4.4}, Rect{2, 4, 4, 4.4}));
        despieces[1]->hijos.push_back(std::make_unique<Objeto>(Rect{1, 5.1, 11, 6.8}, Rect{5, 6.3, 7, 6.8}));
        despieces[2]->hijos.push_back(std::make_unique<Objeto>(Rect{1, 7.6, 9, 8.9}, Rect{3, 8.4, 6, 8.9}));
        despieces[2]->hijos.push_back(std::make_unique<Objeto>(Rect{2, 7.6, 10, 8.9}, Rect{5, 8.4, 8, 8.9}));
    }
};

// The test frame dialog: its drawing, its message line and its layer.
struct DialogoPrueba {
    Dibujo *dibujo = nullptr;
    std::string mensaje;
    int iniciales = 0;
};

// The option's own act on a click is no business of the commons.
void selecciona(rcpOpc *, vplan_salida_t *, void *, void *, const punto_t *) {}

template <class T> T *como(const void *p) { return reinterpret_cast<T *>(const_cast<void *>(p)); }
const DialogoPrueba *dialogo(const struct dlg_portico_t *d) { return reinterpret_cast<const DialogoPrueba *>(d); }

opcom_arbol_t arbol_prueba()
{
    opcom_arbol_t a = {};
    a.portico = [](const struct dlg_portico_t *d) { return como<struct dib_portico_t>(dialogo(d)->dibujo); };
    a.capa_seleccion = [](const struct dlg_portico_t *) { return (BYTE)5; };
    a.mensaje = [](struct dlg_portico_t *d, const char *t) { reinterpret_cast<DialogoPrueba *>(d)->mensaje = t; };
    a.mensaje_inicial = [](struct dlg_portico_t *d) { reinterpret_cast<DialogoPrueba *>(d)->iniciales++; };
    a.estribos = [](const struct dib_portico_t *p) { return como<estribos_t>(&como<Dibujo>(p)->estribos); };
    a.armado = [](const struct dib_portico_t *p) { return como<armado_portico_t>(&como<Dibujo>(p)->armado); };
    a.limites_estribos = [](const estribos_t *e) { return (const struct limites_t *)como<Grupo>(e)->contorno.lim[0]; };
    a.num_estribos = [](const estribos_t *e) { return (uint32_t)como<Grupo>(e)->hijos.size(); };
    a.estribo = [](const estribos_t *e, uint32_t i) { return como<barraest_t>(como<Grupo>(e)->hijos[i].get()); };
    a.limites_estribo = [](const barraest_t *b) { return (const struct limites_t *)como<Objeto>(b)->lim[0]; };
    a.limites_armado = [](const armado_portico_t *g) { return (const struct limites_t *)como<Grupo>(g)->contorno.lim[0]; };
    a.despiece = [](const armado_portico_t *g, int32_t k) {
        return como<despiece_t>(como<Armado>(g)->despieces[(size_t)k].get());
    };
    a.limites_despiece = [](const despiece_t *p) { return (const struct limites_t *)como<Grupo>(p)->contorno.lim[0]; };
    a.num_barras = [](const despiece_t *p) { return (uint32_t)como<Grupo>(p)->hijos.size(); };
    a.barra = [](const despiece_t *p, uint32_t i) { return como<barra_dib_t>(como<Grupo>(p)->hijos[i].get()); };
    a.limites_barra = [](barra_dib_t *b, int16_t k) { return (const struct limites_t *)como<Objeto>(b)->lim[k]; };
    return a;
}

class Commons : public PruebaEditor {
protected:
    std::unique_ptr<Dibujo> dibujo = std::make_unique<Dibujo>();
    DialogoPrueba dlg;
    opcome_datos_t *est = nullptr;
    opcoma_datos_t *arm = nullptr;
    dgen_t *gest = nullptr, *garm = nullptr;

    void SetUp() override
    {
        PruebaEditor::SetUp();
        dlg.dibujo = dibujo.get();
        const opcom_arbol_t a = arbol_prueba();
        opcom_registra_arbol(&a);
        est = static_cast<opcome_datos_t *>(calloc(1, sizeof *est));
        arm = static_cast<opcoma_datos_t *>(calloc(1, sizeof *arm));
        est->dlg = arm->dlg = reinterpret_cast<struct dlg_portico_t *>(&dlg);
        gest = dgen_crea(est, OPCOME_TIPO);
        garm = dgen_crea(arm, OPCOMA_TIPO);
    }
    void TearDown() override
    {
        void *e = gest, *a = garm;
        opcome_libera(&e);
        opcoma_libera(&a);
        opcom_registra_arbol(nullptr);
        PruebaEditor::TearDown();
    }
    // The start callback of option op through a receiver of that identifier.
    void empieza(int16_t op, bool barras)
    {
        rcpOpc *r = rcpselec_Crear(op, nullptr, nullptr, nullptr, selecciona, nullptr, nullptr, nullptr, nullptr, nullptr);
        if (barras)
            opcoma_inicio(r, nullptr, nullptr, garm);
        else
            opcome_inicio(r, nullptr, nullptr, gest);
        rcpopc_Libera(&r);
    }
    punto_t captura_est(double x, double y)
    {
        punto_t p = {x, y};
        punto_t *q = opcome_captura(nullptr, gest, &p, 0);
        punto_t r = *q;
        p_libera(q);
        return r;
    }
    punto_t captura_arm(double x, double y)
    {
        punto_t p = {x, y};
        punto_t *q = opcoma_captura(nullptr, garm, &p, 0);
        punto_t r = *q;
        p_libera(q);
        return r;
    }
    Objeto *estribo(int i) { return dibujo->estribos.hijos[(size_t)i].get(); }
    Objeto *barra(int k, int i) { return dibujo->despieces[(size_t)k]->hijos[(size_t)i].get(); }
};

// Stirrups: a point of the group on no stirrup, the move straight onto the
// next stirrup, the move inside the selected one, and leaving the group.
TEST_F(Commons, EstribosPorSuDibujo)
{
    empieza(6, false);
    struct Paso {
        const char *que;
        double x, y;
        bool grupo;
        int estribo;   // -1 none
        double cx, cy; // the point answered
    } const pasos[] = {
        {"en el grupo, sin estribo", 2, 0.2, true, -1, 2, 0.2},
        {"entra en el estribo 0", 1, 1, true, 0, 2, 1},
        {"se mueve dentro", 3, 1.2, true, 0, 3, 1.2},
        {"pasa al estribo 1", 5, 1, true, 1, 6, 1},
        {"fuera del grupo", 5, 2.5, false, -1, 5, 2.5},
    };
    for (const Paso &p : pasos) {
        SCOPED_TRACE(p.que);
        const punto_t q = captura_est(p.x, p.y);
        EXPECT_DOUBLE_EQ(q.x, p.cx);
        EXPECT_DOUBLE_EQ(q.y, p.cy);
        EXPECT_EQ(est->estribos != nullptr, p.grupo);
        EXPECT_EQ(est->barraest, p.estribo < 0 ? nullptr : reinterpret_cast<barraest_t *>(estribo(p.estribo)));
    }
    // without applying nothing moves
    EXPECT_TRUE(opcome_selecciona(est, 9, 1, FALSO));
    EXPECT_EQ(est->estribos, nullptr);
    EXPECT_FALSE(opcome_deselecciona(est, 9, 1, FALSO));
}

// Bars: picked by their labels, breakdown 0 before 1 where they overlap,
// the earlier bar where labels overlap, the snap to the centre of all the
// bar draws, no change inside the label.
TEST_F(Commons, BarrasPorSuRotulo)
{
    empieza(1, true);
    struct Paso {
        const char *que;
        double x, y;
        int despiece, barra;   // -1 none
        double cx, cy;
    } const pasos[] = {
        {"en el despiece 0 sin rotulo", 1, 3.5, 0, -1, 1, 3.5},
        {"en el rotulo de su barra", 3, 4.2, 0, 0, 3, 3.8},
        {"dentro del rotulo", 3.5, 4.3, 0, 0, 3.5, 4.3},
        {"despieces 0 y 1 solapados", 5, 5.5, 0, -1, 5, 5.5},
        {"solo el despiece 1", 6, 6.5, 1, 0, 6, 5.95},
        {"rotulos solapados: el primero", 5.5, 8.6, 2, 0, 5, 8.25},
        {"fuera del armado", 5.5, 9.5, -1, -1, 5.5, 9.5},
    };
    for (const Paso &p : pasos) {
        SCOPED_TRACE(p.que);
        const punto_t q = captura_arm(p.x, p.y);
        EXPECT_NEAR(q.x, p.cx, 1e-12);
        EXPECT_NEAR(q.y, p.cy, 1e-12);
        EXPECT_EQ(arm->despiece,
                  p.despiece < 0 ? nullptr : reinterpret_cast<despiece_t *>(dibujo->despieces[(size_t)p.despiece].get()));
        EXPECT_EQ(arm->barra, p.barra < 0 ? nullptr : reinterpret_cast<barra_dib_t *>(barra(p.despiece, p.barra)));
        EXPECT_EQ(arm->armado != nullptr, p.despiece >= 0);
    }
}

// The prompts of the start callbacks, the idle prompt and the record after
// the end callback, the cursor kept by the bar commons only.
TEST_F(Commons, InicioYFin)
{
    struct Caso {
        int16_t opcion;
        bool barras;
        uint16_t texto;
    } const casos[] = {{1, true, 23}, {4, true, 50}, {6, false, 22}, {7, false, 19},
                       {8, false, 153}, {10, false, 64}, {11, false, 20}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.opcion);
        cur_PonCursor(CUR_LUPA);
        const int16_t nivel = cur_NivelCursores();
        empieza(c.opcion, c.barras);
        EXPECT_EQ(dlg.mensaje, catalogo(c.texto));
        EXPECT_EQ(cur_NivelCursores(), c.barras ? nivel + 1 : nivel);
        if (c.barras) {
            EXPECT_EQ(cur_Actual(), CUR_CRUZ);
            captura_arm(3, 4.2);
            arm->barra_ant = arm->barra;
            EXPECT_NE(arm->barra, nullptr);
            EXPECT_EQ(opcoma_fin(nullptr, nullptr, nullptr, garm), CIERTO);
            EXPECT_EQ(arm->portico, nullptr);
            EXPECT_EQ(arm->armado, nullptr);
            EXPECT_EQ(arm->despiece, nullptr);
            EXPECT_EQ(arm->barra, nullptr);
            EXPECT_EQ(arm->barra_ant, nullptr);
            EXPECT_NE(arm->dlg, nullptr);
        } else {
            captura_est(1, 1);
            est->barraest_ant = est->barraest;
            EXPECT_EQ(opcome_fin(nullptr, nullptr, nullptr, gest), CIERTO);
            EXPECT_EQ(est->portico, nullptr);
            EXPECT_EQ(est->estribos, nullptr);
            EXPECT_EQ(est->barraest, nullptr);
            EXPECT_EQ(est->barraest_ant, nullptr);
            EXPECT_NE(est->dlg, nullptr);
        }
        EXPECT_EQ(cur_NivelCursores(), nivel);
        EXPECT_EQ(cur_Actual(), CUR_LUPA);
    }
    EXPECT_EQ(dlg.iniciales, 7);
    // a following start sets the drawing again
    empieza(6, false);
    EXPECT_NE(est->portico, nullptr);
}

// The pixels of the main window in the model box (x0, y0) - (x1, y1).
std::vector<uint32_t> pixeles(double x0, double y0, double x1, double y1)
{
    esc_PuntoAPixels(&x0, &y0);
    esc_PuntoAPixels(&x1, &y1);
    std::vector<uint32_t> v;
    plat_dc_clip_rect(bucle_GetHDC(), nullptr);
    for (int y = d_YSIZE() - 1 - int(std::lround(y1)); y <= d_YSIZE() - 1 - int(std::lround(y0)); y++)
        for (int x = int(std::lround(x0)); x <= int(std::lround(x1)); x++) v.push_back(plat_dc_lee_pixel(bucle_GetHDC(), x, y));
    return v;
}
int distintos(const std::vector<uint32_t> &a, const std::vector<uint32_t> &b)
{
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); i++) n += a[i] != b[i];
    return n;
}

// The highlight: drawn in exclusive-or on screen with the hand cursor, and
// erased by the second call; with no stirrup selected, the cross cursor and
// nothing drawn.
TEST_F(Commons, ResaltadoDibujadoDosVecesSeBorra)
{
    punto_t o = {-1, -1}, e = {13, 10};
    esc_CambiaVentanaPantalla(&o, &e);
    vplan_salida_t *s = vplan_salida_actual();
    vplpanta_cambia_ventana_pant(s, 1);   // the channel's window follows
    pantalla_planta_blanco();
    vplan_define_capa(s, 5, "SELECCION", 1, 1, 0, 0);   // the dialog's selection layer
    const std::vector<uint32_t> antes = pixeles(-1, -1, 13, 10);
    const std::vector<uint32_t> lado_antes = pixeles(3.9, 0.4, 4.1, 1.6), dentro_antes = pixeles(4.5, 0.7, 7.5, 1.3);
    empieza(6, false);
    captura_est(2, 0.2);
    opcome_dibuja_seleccion(nullptr, gest, s, nullptr, 0);
    EXPECT_EQ(cur_Actual(), CUR_CRUZ);
    EXPECT_EQ(distintos(pixeles(-1, -1, 13, 10), antes), 0);
    captura_est(5, 1);
    opcome_dibuja_seleccion(nullptr, gest, s, nullptr, 0);
    EXPECT_EQ(cur_Actual(), CUR_MANO);
    EXPECT_GT(distintos(pixeles(3.9, 0.4, 4.1, 1.6), lado_antes), 0);   // its left side at x 4
    EXPECT_EQ(distintos(pixeles(4.5, 0.7, 7.5, 1.3), dentro_antes), 0); // nothing inside
    opcome_dibuja_seleccion(nullptr, gest, s, nullptr, 1);
    EXPECT_EQ(distintos(pixeles(-1, -1, 13, 10), antes), 0);
    // the same for a bar, its whole rectangle
    const std::vector<uint32_t> barra_antes = pixeles(0.4, 3.1, 0.6, 4.5);
    empieza(1, true);
    captura_arm(3, 4.2);
    opcoma_dibuja_seleccion(nullptr, garm, s, nullptr, 0);
    EXPECT_GT(distintos(pixeles(0.4, 3.1, 0.6, 4.5), barra_antes), 0);
    opcoma_dibuja_seleccion(nullptr, garm, s, nullptr, 1);
    EXPECT_EQ(distintos(pixeles(-1, -1, 13, 10), antes), 0);
    opcoma_fin(nullptr, nullptr, nullptr, garm);
}

// The second button of a divide option reaches the option and does not end it.
TEST_F(Commons, ElSegundoBotonNoTerminaLaDivision)
{
    void *datos = gest;
    gest = nullptr;   // the receiver owns it now
    rcpOpc *r = rcpselec_Crear(11, datos, opcome_inicio, opcome_fin, selecciona, opcome_no_terminar, opcome_dibuja_seleccion,
                               nullptr, opcome_captura, opcome_libera);
    for (int32_t tipo : {0, 3, 3}) {
        evtOpc *ev = evtopc_Crear(nullptr, nullptr, 5, 1, 0, tipo, FALSO, FALSO, DBL_MAX, nullptr);
        EXPECT_NE(rcpopc_TratarEvento(r, ev), 3) << tipo;
        evtopc_Libera(ev);
    }
    EXPECT_FALSE(rcpopc_Finalizado(r));
    EXPECT_EQ(dlg.mensaje, catalogo(20));
    rcpopc_Libera(&r);
}

// The frame dialog rebuilds its drawing between two captures: after
// opcoma_reinicia / opcome_reinicia nothing of the old tree is read (the
// old tree is freed; the sanitizer would report a read).
TEST_F(Commons, DibujoRehechoEntreDosCapturas)
{
    empieza(1, true);
    empieza(6, false);
    captura_arm(3, 4.2);
    captura_est(1, 1);
    ASSERT_NE(arm->barra, nullptr);
    ASSERT_NE(est->barraest, nullptr);
    auto nuevo = std::make_unique<Dibujo>();
    dibujo = std::move(nuevo);   // the old tree is freed here
    dlg.dibujo = dibujo.get();
    opcoma_reinicia(arm, reinterpret_cast<struct dib_portico_t *>(dibujo.get()));
    opcome_reinicia(est, reinterpret_cast<struct dib_portico_t *>(dibujo.get()));
    EXPECT_EQ(arm->barra, nullptr);
    EXPECT_EQ(est->barraest, nullptr);
    EXPECT_NE(arm->dlg, nullptr);
    const punto_t q = captura_arm(3, 4.2);
    EXPECT_DOUBLE_EQ(q.y, 3.8);
    EXPECT_EQ(arm->barra, reinterpret_cast<barra_dib_t *>(barra(0, 0)));
    captura_est(9, 1);
    EXPECT_EQ(est->barraest, reinterpret_cast<barraest_t *>(estribo(2)));
}

}  // namespace
