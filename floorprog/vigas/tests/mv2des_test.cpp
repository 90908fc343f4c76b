// Tests of moving beams on the test job (groups 0 to 2, see prueba_trabex.h):
// the offset of a beam between beam supports and of one between columns
// with a beam support inside, the 45-degree rule and the work square of
// a move onto a line, each with its undo and redo back to the same floor.
#include "mv2des.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "../../tests/cajas_dialogo.h"
#include "apoyo.h"
#include "mvcont.h"
#include "prueba_pantalla_planta.h"
#include "bigpilar.h"
#include "escalas.h"
#include "linestat.h"
#include "obrapunt.h"
#include "panyo.h"
#include "prueba_floorprog.h"
#include "prueba_obra.h"
#include "entrviga.h"
#include "prueba_obra_vigas.h"
#include "prueba_vigas.h"
#include "trozovig.h"
#include "velkdgen.h"
#include "viga.h"

namespace {

// The times texto stands in a messages log.
int cuenta(const std::string &registro, const std::string &texto)
{
    int n = 0;
    for (size_t p = registro.find(texto); p != std::string::npos; p = registro.find(texto, p + 1)) n++;
    return n;
}

class MoverVigas : public ObraVigas {
protected:
    void SetUp() override
    {
        ObraVigas::SetUp();
        mv2des_reinicia();
        ev_reinicia();
    }
    void TearDown() override
    {
        mv2des_reinicia();
        ev_reinicia();
        ObraVigas::TearDown();
    }
    // A click of a command at (x, y), which leaves the current floor current.
    static BOOL pulsa(BOOL (*orden)(const punto_t *, planta_uni_t **), double x, double y)
    {
        const punto_t p{x, y};
        planta_uni_t *pl = ope_GrupoActual;
        const BOOL r = orden(&p, &pl);
        EXPECT_EQ(pl, ope_GrupoActual);
        return r;
    }
    static BOOL desplaza(double x, double y) { return pulsa(mv_pulsa_desplazar, x, y); }
    // Undo gives the floor back as antes and redo as despues, byte for byte.
    static void deshaz_y_rehaz_bytes(const std::vector<uint8_t> &antes, const std::vector<uint8_t> &despues)
    {
        ASSERT_TRUE(unre_posible_UNDO());
        unre_deshacer();
        EXPECT_EQ(prueba_bytes_planta(ope_GrupoActual), antes);
        ASSERT_TRUE(unre_posible_REDO());
        unre_rehacer();
        EXPECT_EQ(prueba_bytes_planta(ope_GrupoActual), despues);
    }
    // Panels W and U around C-D of the test job (U also beside the pieces
    // of A-C-B at the points given), and C-D moved between them.
    void panyos_c_d(std::initializer_list<punto_t> arriba);
    void mueve_c_d_entre_panyos(double clicY, double d, uint16_t trozosAcb);
};

// C-D runs along x from C (3, 2.5) on A-C to D (6, 2.5) on P2-D-P3.
TEST_F(MoverVigas, DesplazarHaciaLaDerechaConDistanciaNegativaYClicALaIzquierda)
{
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    mv_pon_distancia_desplazamiento(-0.05);
    ASSERT_TRUE(desplaza(4.5, 2.7));
    viga_t *cd = viga_en(4.5, 2.45);
    ASSERT_NE(cd, nullptr);
    EXPECT_NEAR(vi_punto_origen(cd)->y, 2.45, 1e-9);
    EXPECT_NEAR(vi_punto_extremo(cd)->y, 2.45, 1e-9);
    EXPECT_NEAR(vi_punto_origen(cd)->x, 3.0, 1e-9);   // C slid along A-C
    EXPECT_NEAR(vi_punto_extremo(cd)->x, 6.0, 1e-9);   // D along P2-D-P3
    EXPECT_EQ(l_longitud(pl_vigas(ope_GrupoActual)), PRUEBA_TRABEX_VIGAS);
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    pl_libera(antes);
    // The floor comparison counts records only: the points tell.
    unre_deshacer();
    EXPECT_NEAR(vi_punto_origen(viga_en(4.5, 2.5))->y, 2.5, 1e-9);
    EXPECT_NEAR(trv_punto_extremo(vi_trozo_viga(0, viga_en(3.0, 1.0)))->y, 2.5, 1e-9);   // C on A-C
    unre_rehacer();
    EXPECT_NEAR(vi_punto_extremo(viga_en(4.5, 2.45))->y, 2.45, 1e-9);
}

// P1-A-P2 between columns, with A the origin of A-C inside it.
TEST_F(MoverVigas, DesplazarUnaVigaEntrePilaresLlevaSuApoyoInterior)
{
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    ASSERT_TRUE(desplaza(3.5, 0.25));   // the left side: up by 0.05
    viga_t *v = viga_en(1.5, 0.05);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(vi_num_trozos_viga(v), 2);
    apoyo_t *a = trv_extremo(vi_trozo_viga(0, v));
    EXPECT_NEAR(ap_punto(a)->x, 3.0, 1e-9);
    EXPECT_NEAR(ap_punto(a)->y, 0.05, 1e-9);
    EXPECT_EQ(ap_tipo(vi_apoyo_origen(v)), APO_PILAR);
    EXPECT_NEAR(vi_punto_origen(v)->y, 0.05, 1e-9);
    EXPECT_NEAR(vi_punto_extremo(v)->y, 0.05, 1e-9);
    viga_t *ac = viga_en(3.0, 1.0);
    EXPECT_EQ(vi_apoyo_origen(ac), a);
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    pl_libera(antes);
    unre_deshacer();
    EXPECT_NEAR(ap_punto(vi_apoyo_origen(viga_en(3.0, 1.0)))->y, 0.0, 1e-9);
    EXPECT_NEAR(vi_punto_origen(viga_en(1.5, 0.0))->y, 0.0, 1e-9);
    unre_rehacer();
    EXPECT_NEAR(ap_punto(vi_apoyo_origen(viga_en(3.0, 1.0)))->y, 0.05, 1e-9);
}

// Clicks that move nothing on C-D, whose ends rest on beams: an offset
// clicked on the beam has no side, an alignment has no column at either
// end.  Each closes the step it opened unrecorded, on an empty stack as
// after an offset.
TEST_F(MoverVigas, UnClicQueNoMueveNadaNoDejaPasoAbierto)
{
    struct {
        const char *que;
        BOOL (*orden)(const punto_t *, planta_uni_t **);
        double dy;   // the click from C-D's axis
    } casos[] = {
        {"desplazar sobre la viga", mv_pulsa_desplazar, 0.02},
        {"ajustar sin pilar en los extremos", mv_pulsa_ajustar, 0.2},
    };
    for (const auto &c : casos) {
        for (bool trasOtro : {false, true}) {
            SCOPED_TRACE(std::string(c.que) + (trasOtro ? ", tras un desplazamiento" : ", pila vacia"));
            unre_vacia_pila();
            mv_pon_distancia_desplazamiento(0.05);
            if (trasOtro) {
                ASSERT_TRUE(desplaza(4.5, 2.7));
            }
            const double eje = trasOtro ? 2.55 : 2.5;
            ASSERT_NE(viga_en(4.5, eje), nullptr);
            const PilaUndoRedo_t *pila = unre_pila();
            const int16_t indice = pila->indice, ultimo = pila->ultimo;
            const std::string texto = unre_posible_UNDO() ? unre_texto_UNDO() : "";
            const std::vector<uint8_t> bytes = prueba_bytes_planta(ope_GrupoActual);
            EXPECT_FALSE(pulsa(c.orden, 4.5, eje + c.dy));
            EXPECT_EQ(prueba_bytes_planta(ope_GrupoActual), bytes);
            EXPECT_EQ(pila->ultimo_texto, nullptr) << "the step is left open";
            EXPECT_EQ(pila->indice, indice);
            EXPECT_EQ(pila->ultimo, ultimo);
            EXPECT_EQ(unre_posible_UNDO() ? std::string(unre_texto_UNDO()) : "", texto);
            if (trasOtro) {   // the undo offered is still the offset's
                unre_deshacer();
                EXPECT_NEAR(vi_punto_origen(viga_en(4.5, 2.5))->y, 2.5, 1e-9);
            }
        }
    }
}

// A beam from the free end (1.5, 3) of the beam x = 1.5, y 1.5 to 3, to
// (2.5, 3): offset up, its origin takes the shared support along x = 1.5.
TEST_F(MoverVigas, UnExtremoSobreElExtremoDeOtraVigaSigueSuLinea)
{
    entra_viga(1.5, 1.5, 1.5, 3.0);
    entra_viga(1.5, 3.0, 2.5, 3.0);
    viga_t *vertical = viga_en(1.5, 2.0), *horizontal = viga_en(2.0, 3.0);
    ASSERT_NE(vertical, horizontal);
    apoyo_t *comun = vi_apoyo_extremo(vertical);
    ASSERT_EQ(ap_num_trozos(comun), 2);
    ASSERT_TRUE(comun == vi_apoyo_origen(horizontal) || comun == vi_apoyo_extremo(horizontal));
    ASSERT_TRUE(desplaza(2.0, 3.3));
    EXPECT_NEAR(ap_punto(comun)->x, 1.5, 1e-9);
    EXPECT_NEAR(ap_punto(comun)->y, 3.05, 1e-9);
    EXPECT_NEAR(vi_punto_origen(vertical)->y, 1.5, 1e-9);
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
}

// N: x = 1.5, y 1.5 to 3.5; M: (0.6, 2.5) to S (1.5, 2.5) on N; a beam at
// -10 degrees from S and R: (1.5, 2.9) to (2.5, 2.9), from N.  M's end at S
// is put on N, never on the nearly parallel beam.
TEST_F(MoverVigas, UnExtremoSeApoyaEnLaVigaNoParalelaYReutilizaUnApoyoCercano)
{
    entra_viga(1.5, 1.5, 1.5, 3.5);
    entra_viga(0.6, 2.5, 1.5, 2.5);
    const double a = -10 * M_PI / 180;
    entra_viga(1.5, 2.5, 1.5 + std::cos(a), 2.5 + std::sin(a));
    entra_viga(1.5, 2.9, 2.5, 2.9);
    viga_t *m = viga_en(1.0, 2.5), *n = viga_en(1.5, 2.0), *r = viga_en(2.0, 2.9);
    viga_t *p10 = viga_en(2.0, 2.5 + 0.5 * std::tan(a));
    ASSERT_EQ(vi_num_trozos_viga(n), 3);
    apoyo_t *S = vi_apoyo_extremo(m), *T = vi_apoyo_origen(r);
    ASSERT_EQ(ap_num_trozos(S), 4);
    ASSERT_TRUE(vi_apoyo_origen(p10) == S || vi_apoyo_extremo(p10) == S);
    ASSERT_NEAR(ap_punto(T)->y, 2.9, 1e-9);

    mv_pon_distancia_desplazamiento(0.1);
    ASSERT_TRUE(desplaza(1.05, 2.75));
    m = viga_en(1.0, 2.6);
    apoyo_t *nuevo = vi_apoyo_extremo(m);
    EXPECT_NE(nuevo, S);
    EXPECT_NEAR(ap_punto(nuevo)->x, 1.5, 1e-9);
    EXPECT_NEAR(ap_punto(nuevo)->y, 2.6, 1e-9);
    EXPECT_EQ(ap_tipo(nuevo), APO_VIGA);
    EXPECT_EQ(vi_num_trozos_viga(viga_en(1.5, 2.0)), 4);   // N divided there
    EXPECT_EQ(ap_num_trozos(S), 3);   // S keeps N and the -10 degrees beam
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    unre_deshacer();
    EXPECT_NEAR(vi_punto_extremo(viga_en(1.0, 2.5))->y, 2.5, 1e-9);
    EXPECT_EQ(vi_num_trozos_viga(viga_en(1.5, 2.0)), 3);

    // 0.397 up: 0.003 short of T, which takes the end.
    mv_pon_distancia_desplazamiento(0.397);
    ASSERT_TRUE(desplaza(1.05, 2.75));
    m = viga_en(1.0, 2.897);
    EXPECT_EQ(vi_apoyo_extremo(m), vi_apoyo_origen(viga_en(2.0, 2.9)));
    EXPECT_NEAR(vi_punto_extremo(m)->y, 2.9, 1e-9);
    EXPECT_EQ(vi_num_trozos_viga(viga_en(1.5, 2.0)), 3);
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
}

// The piece of the current floor's beams on which (x, y) lies.
trozo_viga_t *trozo_en(double x, double y)
{
    const punto_t p{x, y};
    const lista_t *l = pl_vigas(ope_GrupoActual);
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
        viga_t *vi = (viga_t *)l_dato(n);
        for (uint16_t i = 0; i < vi_num_trozos_viga(vi); i++)
            if (p_contenido(&p, trv_punto_origen(vi_trozo_viga(i, vi)), trv_punto_extremo(vi_trozo_viga(i, vi))))
                return vi_trozo_viga(i, vi);
    }
    return NULL;
}

// pa is on t's side facing (x, y): t names it and stands in its list.
void pon_panyo(trozo_viga_t *t, panyo_t *pa, double x, double y)
{
    const punto_t *a = trv_punto_origen(t), *b = trv_punto_extremo(t);
    const double giro = (b->x - a->x) * (y - a->y) - (b->y - a->y) * (x - a->x);
    const int32_t lado = giro > 0 ? LADO_TRV_IZQ : LADO_TRV_DER;
    prueba_pon_panyo_en_trozo(t, pa, lado);
    lista_t *l = l_copiar(pa_lista_trozos_viga(pa));
    l_insertar_unico(t, l);
    pa_asigna_trozos_viga(l, pa);
    l_destruir(l);
    lista_t *sin = pl_sinPanyo(ope_GrupoActual);
    nodo_lista_t *m = l_buscar(l_condicion_igual, t, sin);
    if (t->panyo1 != NULL && t->panyo2 != NULL && m != NULL) l_extraer(m, sin);
}

// A one-way panel of the current floor around (x, y) beside the pieces at
// the given points, each on its side facing (x, y).
panyo_t *panyo_en(double x, double y, std::initializer_list<punto_t> trozos)
{
    planta_uni_t *pl = ope_GrupoActual;
    lista_t *l = l_crear();
    panyo_t *pa = pa_crea(PANYO_UNIDIR, 0.0, 0.0, 0.30, p_crea(x, y), 0.0, l, NULL, 0, 0, pl);
    l_destruir(l);
    l_insertar_cola(pa, pl_panyos(pl));
    for (const punto_t &p : trozos) pon_panyo(trozo_en(p.x, p.y), pa, x, y);
    return pa;
}

// Whether t names pa and stands in its list of pieces.
bool junto_a(const trozo_viga_t *t, const panyo_t *pa)
{
    return (t->panyo1 == pa || t->panyo2 == pa) &&
           l_buscar(l_condicion_igual, (void *)t, pa_lista_trozos_viga(pa)) != NULL;
}

// The current floor's panel made around a point at height y.
panyo_t *panyo_de_altura(double y)
{
    const lista_t *l = pl_panyos(ope_GrupoActual);
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l))
        if (std::fabs(((panyo_t *)l_dato(n))->punto.y - y) < 1e-9) return (panyo_t *)l_dato(n);
    return NULL;
}

// The test job's C-D between two panels: W below, beside A-C, P2-D, A-P2;
// U above, beside C-B (or the pieces of A-C-B above C), D-P3, P3-B.  C-D
// moved up by d with a click at clicY carries its end at C along A-C-B:
// A-C-B is cut at the new end, the stretch swept shows W instead of U, and
// stands in W's list instead of U's.  Undo and redo give the same bytes.
// The undo step is undone at the end: the floor is as it was.
void MoverVigas::mueve_c_d_entre_panyos(double clicY, double d, uint16_t trozosAcb)
{
    ASSERT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    const std::vector<uint8_t> bytes = prueba_bytes_planta(ope_GrupoActual);
    planta_uni_t *antes = pl_copia(ope_GrupoActual);

    const double y = 2.5 + d;
    mv_pon_distancia_desplazamiento(std::fabs(d));
    ASSERT_TRUE(desplaza(4.5, clicY));
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    viga_t *cd = viga_en(4.5, y);
    EXPECT_NEAR(vi_punto_origen(cd)->y, y, 1e-9);
    EXPECT_NEAR(vi_punto_extremo(cd)->y, y, 1e-9);
    panyo_t *w = panyo_de_altura(1.25);
    panyo_t *pu = panyo_de_altura(3.75);
    ASSERT_TRUE(junto_a(vi_trozo_viga(0, cd), w) && junto_a(vi_trozo_viga(0, cd), pu));
    for (double x : {3.0, 6.0}) {
        SCOPED_TRACE(x);
        trozo_viga_t *abajo = trozo_en(x, y - 0.1), *encima = trozo_en(x, y + 0.1);
        ASSERT_NE(abajo, encima);
        EXPECT_TRUE(junto_a(abajo, w) && !junto_a(abajo, pu));
        EXPECT_TRUE(junto_a(encima, pu) && !junto_a(encima, w));
        for (double yy = 0.25; yy < 5; yy += 0.5)   // every stretch of the supporting beam, on its side
            EXPECT_EQ(junto_a(trozo_en(x, yy), w), yy < y) << yy;
    }
    EXPECT_EQ(vi_num_trozos_viga(viga_en(3, 1)), trozosAcb);
    ASSERT_TRUE(unre_posible_UNDO());
    const std::vector<uint8_t> movida = prueba_bytes_planta(ope_GrupoActual);
    unre_deshacer();
    EXPECT_EQ(prueba_bytes_planta(ope_GrupoActual), bytes);
    EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));
    unre_rehacer();
    EXPECT_EQ(prueba_bytes_planta(ope_GrupoActual), movida);
    EXPECT_EQ(vi_num_trozos_viga(viga_en(3, 1)), trozosAcb);
    unre_deshacer();
    pl_libera(antes);
}

void MoverVigas::panyos_c_d(std::initializer_list<punto_t> arriba)
{
    panyo_en(4.5, 1.25, {{3, 1}, {6, 1}, {4.5, 0}, {4.5, 2.5}});
    panyo_t *pu = panyo_en(4.5, 3.75, {{6, 4}, {4.5, 5}, {4.5, 2.5}});
    for (const punto_t &p : arriba) pon_panyo(trozo_en(p.x, p.y), pu, 4.5, 3.75);
    unre_vacia_pila();   // the next step's snapshot before holds the panels
}

// A beam from the left at C: the other pieces there stay, and so does C;
// A-C-B ends in three pieces.
TEST_F(MoverVigas, UnExtremoEnUnCruceCortaSuVigaDeApoyoYLlevaLosPanyos)
{
    entra_viga(1.5, 1.0, 3.0, 2.5);
    ASSERT_EQ(ap_num_trozos(vi_apoyo_origen(viga_en(4.5, 2.5))), 4);
    panyos_c_d({{3, 4}});
    struct caso_t {
        const char *caso;
        double clicY, d;
    } casos[] = {{"hacia B", 2.8, 0.5}, {"hacia A", 2.2, -0.5}};
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.caso);
        mueve_c_d_entre_panyos(c.clicY, c.d, 3);
    }
}

// A beam from the left at K (3, 3.5) on C-B; C-D moved 1.5 up passes K: A-C-B
// is cut at (3, 4), and C, left with A-C and C-K in line, is joined away:
// A-K, K-new end, new end-B.
TEST_F(MoverVigas, UnExtremoQuePasaOtroApoyoUneSuVigaDeApoyoDondeLaDejo)
{
    entra_viga(1.5, 3.5, 3.0, 3.5);
    panyos_c_d({{3, 3}, {3, 4.25}});
    mueve_c_d_entre_panyos(2.8, 1.5, 3);
}

// The crossing at C, but C-B shows a panel of its own instead of U: moving
// C-D up would sweep a stretch that shows neither of its panels, so
// nothing moves.
TEST_F(MoverVigas, UnExtremoQueBarreOtroPanyoNoSeMueve)
{
    entra_viga(1.5, 1.0, 3.0, 2.5);
    panyos_c_d({});
    panyo_en(3.5, 4.0, {{3, 4}});
    unre_vacia_pila();
    const std::vector<uint8_t> bytes = prueba_bytes_planta(ope_GrupoActual);
    mv_pon_distancia_desplazamiento(0.5);
    EXPECT_EQ(cuenta(mensajes([&] { EXPECT_FALSE(desplaza(4.5, 2.8)); }), "no se puede desplazar"), 1);
    EXPECT_EQ(prueba_bytes_planta(ope_GrupoActual), bytes);
    EXPECT_EQ(vi_num_trozos_viga(viga_en(3, 1)), 2);
}

// P1-A-P2 offset 0.5 up: its band no longer reaches P1.
TEST_F(MoverVigas, UnExtremoQueNoLlegaASuPilarNoSeMueve)
{
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    mv_pon_distancia_desplazamiento(0.5);
    EXPECT_EQ(cuenta(mensajes([&] { EXPECT_FALSE(desplaza(3.5, 0.25)); }),
                     "(0.00, 0.00) - (6.00, 0.00) no se puede desplazar"),
              1);
    EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));
    EXPECT_NEAR(vi_punto_origen(viga_en(1.5, 0.0))->y, 0.0, 1e-9);
    EXPECT_NEAR(ap_punto(vi_apoyo_origen(viga_en(3.0, 1.0)))->y, 0.0, 1e-9);
    pl_libera(antes);
}

// A beam from column P1 (0, 0) to a free end (2, 0.8), 0.30 wide, moved
// parallel to the left: by 0.10 its end still sits on the column; by 0.30
// its side line still cuts the column but the column lies outside its band
// (119), and nothing moves.
TEST_F(MoverVigas, UnExtremoQueYaNoCubreSuPilarNoSeMueve)
{
    entra_viga(0, 0, 2, 0.8);
    viga_t *vi = viga_en(1.0, 0.4);
    ASSERT_NE(vi, nullptr);
    ASSERT_EQ(ap_tipo(vi_apoyo_origen(vi)), APO_PILAR);
    const double l = std::hypot(2.0, 0.8), nx = -0.8 / l, ny = 2.0 / l;   // the left normal
    auto linea = [&](double d, punto_t *o, punto_t *e) {
        *o = punto_t{d * nx, d * ny};
        *e = punto_t{2 + d * nx, 0.8 + d * ny};
    };
    punto_t o, e;
    linea(0.30, &o, &e);
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    EXPECT_EQ(cuenta(mensajes([&] {
                         EXPECT_EQ(mv_mueve_viga_a_recta(EJE, &o, &e, EJE, EJE, vi, ope_GrupoActual, FALSO), 0);
                     }),
                     "choca en "),
              1);
    EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));
    EXPECT_NEAR(vi_punto_extremo(vi)->x, 2.0, 1e-9);
    EXPECT_NEAR(vi_punto_extremo(vi)->y, 0.8, 1e-9);
    pl_libera(antes);
    linea(0.10, &o, &e);
    EXPECT_EQ(cuenta(mensajes([&] {
                         EXPECT_EQ(mv_mueve_viga_a_recta(EJE, &o, &e, EJE, EJE, vi, ope_GrupoActual, FALSO), 1);
                     }),
                     "choca en "),
              0);
    EXPECT_NEAR(vi_punto_extremo(vi)->x, 2 + 0.1 * nx, 1e-9);
}

// A free beam x = 1.5, y 1.5 to 3 onto lines through (1.6, 2.25).
TEST_F(MoverVigas, UnaRectaA45GradosSeAceptaA46SeRechaza)
{
    entra_viga(1.5, 1.5, 1.5, 3.0);
    struct {
        double grados;
        int16_t movida;
    } casos[] = {{90 + 46, 0}, {90 - 46, 0}, {90 + 45, 1}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.grados);
        viga_t *vi = viga_en(1.5, 2.25);
        ASSERT_NE(vi, nullptr);
        planta_uni_t *antes = pl_copia(ope_GrupoActual);
        const double a = c.grados * M_PI / 180;
        const punto_t o{1.6, 2.25}, e{1.6 + std::cos(a), 2.25 + std::sin(a)};
        EXPECT_EQ(mv_mueve_viga_a_recta(EJE, &o, &e, EJE, EJE, vi, ope_GrupoActual, FALSO), c.movida);
        if (!c.movida) {
            EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));
        }
        if (c.movida) {
            // Both free ends follow onto the line x + y = 3.85, at the
            // feet of the old ends (x - y kept: 0 and -1.5).
            const punto_t *po = vi_punto_origen(vi), *pe = vi_punto_extremo(vi);
            EXPECT_NEAR(po->x + po->y, 3.85, 1e-9);
            EXPECT_NEAR(pe->x + pe->y, 3.85, 1e-9);
            EXPECT_NEAR(po->x - po->y, 0.0, 1e-9);
            EXPECT_NEAR(pe->x - pe->y, -1.5, 1e-9);
        }
        pl_libera(antes);
    }
}

// A beam 0.20 wide along y = 0 from the free end (-2, 0) to the column P1.
TEST_F(MoverVigas, AjustarALaCaraDelPilarConElTercioQueSePulsa)
{
    confgce_datos_viga_actual()->ancho = 0.20;
    entra_viga(0, 0, -2, 0);
    viga_t *vi = viga_en(-1.0, 0.0);
    ASSERT_NE(vi, nullptr);
    apoyo_t *enPilar = ap_tipo(vi_apoyo_origen(vi)) == APO_PILAR ? vi_apoyo_origen(vi) : vi_apoyo_extremo(vi);
    ASSERT_EQ(ap_tipo(enPilar), APO_PILAR);
    double xmin, xmax, ymin, ymax;
    bp_limites(&xmin, &xmax, &ymin, &ymax, (bigpilar_t *)ap_elemento(enPilar));
    planta_uni_t *pl = ope_GrupoActual;

    // The third at the free end: no column there, nothing moves.
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    const punto_t libre{-1.8, 0.3};
    EXPECT_FALSE(mv_pulsa_ajustar(&libre, &pl));
    EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));
    EXPECT_NEAR(vi_punto_origen(vi)->y, 0.0, 1e-9);
    pl_libera(antes);

    // The middle third above the beam: the upper face onto the column's
    // top, the whole beam parallel.
    const punto_t arriba{-1.0, 0.3};
    ASSERT_TRUE(mv_pulsa_ajustar(&arriba, &pl));
    vi = viga_en(-1.0, ymax - 0.1);
    EXPECT_NEAR(vi_punto_origen(vi)->y, ymax - 0.1, 1e-9);
    EXPECT_NEAR(vi_punto_extremo(vi)->y, ymax - 0.1, 1e-9);
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");

    // A click on the beam: to the column's centre line.
    const punto_t encima{-1.0, ymax - 0.1};
    ASSERT_TRUE(mv_pulsa_ajustar(&encima, &pl));
    vi = viga_en(-1.0, 0.0);
    EXPECT_NEAR(vi_punto_origen(vi)->y, 0.0, 1e-9);
    EXPECT_NEAR(vi_punto_extremo(vi)->y, 0.0, 1e-9);
    unre_deshacer();
    EXPECT_NEAR(vi_punto_origen(viga_en(-1.0, ymax - 0.1))->y, ymax - 0.1, 1e-9);
}

// Line mode of the alignment (the status line's snaps on) on a screen: C-D
// (y = 2.5, 0.30 wide) onto a job contour y = 2.6 from (3, 2.6) to (6, 2.6).
class AjustarALinea : public MoverVigas {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        MoverVigas::SetUp();
        pantalla_planta_abre(&pantalla_);
        // The floor on the screen: some 100 pixels a metre.
        const punto_t o{-1, -1}, e{9, 6};
        esc_CambiaVentanaPantalla(&o, &e);
        cajas_abre();
        ls_pon_capturas_disponibles(CIERTO);
        ls_capturas_on();
        mv_pon_contornos_visibles(CIERTO);
        obra_inserta_contorno(&vdefObra, "C");
        const uint16_t c = (uint16_t)(vdefObra.numContornos - 1);
        ASSERT_TRUE(obra_anyade_vertice_contorno(&vdefObra, c, prueba_anyade_punto(vdefObra.puntos, 3.0, 2.6)));
        ASSERT_TRUE(obra_anyade_vertice_contorno(&vdefObra, c, prueba_anyade_punto(vdefObra.puntos, 6.0, 2.6)));
    }
    void TearDown() override
    {
        mv_pon_contornos_visibles(FALSO);
        ls_pon_capturas_disponibles(FALSO);
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        MoverVigas::TearDown();
    }
    static BOOL ajusta(double x, double y) { return pulsa(mv_pulsa_ajustar, x, y); }
};

TEST_F(AjustarALinea, ElEjeOLaCaraPulsadaSobreElContornoYSeDeshace)
{
    struct {
        const char *caso;
        double x, y;      // the click
        double eje;       // the axis's y after it
        int8_t lado;      // the reference sides taken
    } casos[] = {
        {"sobre la viga: su eje", 4.5, 2.55, 2.6, EJE},
        {"encima: su cara izquierda", 4.5, 2.75, 2.45, IZQUIERDA},
        {"debajo: su cara derecha, al otro lado", 4.5, 2.3, 2.75, DERECHA},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const std::vector<uint8_t> bytes = prueba_bytes_planta(ope_GrupoActual);
        planta_uni_t *antes = pl_copia(ope_GrupoActual);
        ASSERT_TRUE(ajusta(c.x, c.y));
        viga_t *vi = viga_en(4.5, c.eje);
        ASSERT_NE(vi, nullptr);
        EXPECT_NEAR(vi_punto_origen(vi)->y, c.eje, 1e-9);
        EXPECT_NEAR(vi_punto_extremo(vi)->y, c.eje, 1e-9);
        EXPECT_EQ(vi_lado_origen(vi), c.lado);
        EXPECT_EQ(vi_lado_extremo(vi), c.lado);
        EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
        ASSERT_TRUE(unre_posible_UNDO());
        const std::vector<uint8_t> movida = prueba_bytes_planta(ope_GrupoActual);
        deshaz_y_rehaz(antes, pl_copia(ope_GrupoActual));
        EXPECT_EQ(prueba_bytes_planta(ope_GrupoActual), movida);
        unre_deshacer();
        EXPECT_EQ(prueba_bytes_planta(ope_GrupoActual), bytes);
    }
}

// No line near the click (contours hidden, or the click far from them):
// nothing moves and no step is made.
TEST_F(AjustarALinea, SinLineaCercaNoHaceNada)
{
    const std::vector<uint8_t> bytes = prueba_bytes_planta(ope_GrupoActual);
    // On P1-A-P2 (y = 0): the contour lies beyond the snap distance.
    ASSERT_LT(esc_PixelsAMetros(15) + 0.3, 2.6);
    EXPECT_FALSE(ajusta(4.5, 0.05));
    mv_pon_contornos_visibles(FALSO);
    EXPECT_FALSE(ajusta(4.5, 2.55));
    EXPECT_EQ(prueba_bytes_planta(ope_GrupoActual), bytes);
    EXPECT_FALSE(unre_posible_UNDO());
}

// The nearest line at 60 degrees to C-D (a contour through (4.5, 2.52)):
// the move is refused, and the step the click opened closes unrecorded,
// on an empty stack as after an offset of C-D, whose undo still comes next.
TEST_F(AjustarALinea, UnaLineaDemasiadoInclinadaNoDejaPasoAbierto)
{
    obra_inserta_contorno(&vdefObra, "D");
    const uint16_t c = (uint16_t)(vdefObra.numContornos - 1);
    const double dx = 0.5 * std::cos(M_PI / 3), dy = 0.5 * std::sin(M_PI / 3);
    ASSERT_TRUE(obra_anyade_vertice_contorno(&vdefObra, c, prueba_anyade_punto(vdefObra.puntos, 4.5 - dx, 2.52 - dy)));
    ASSERT_TRUE(obra_anyade_vertice_contorno(&vdefObra, c, prueba_anyade_punto(vdefObra.puntos, 4.5 + dx, 2.52 + dy)));
    // A click on C-D's axis, where the offset may have put it.
    clic_sin_paso_abierto([] { return ajusta(4.5, vi_punto_origen(viga_en(4.5, 2.52))->y); });
}

// The wall (1, 1)-(1, 4) over groups 0 to 2, offset from group 1 by a click
// on its left: its beams move in every group and the wall takes the new
// line, one wall undo step; a group whose floor refuses the move leaves
// every group and the wall where they were.
class MoverMuro : public MoverVigas {
protected:
    // The wall x = 1, y 1 to 4 from group 1 (current), and H entered from
    // the wall's end (1, 4) to (x, y), the undo stack emptied: the wall's
    // end support, where H starts.
    static apoyo_t *viga_desde_el_fin_del_muro(double x, double y)
    {
        muro();
        entra_viga(1.0, 4.0, x, y);
        viga_t *h = viga_en((1.0 + x) / 2, (4.0 + y) / 2);
        EXPECT_NE(vi_tipo(h), VMURO_OBRA);
        apoyo_t *fin = vi_apoyo_extremo(viga_muro(1));
        EXPECT_EQ(vi_apoyo_origen(h), fin);
        unre_vacia_pila();
        return fin;
    }
    // The wall line's x in the job and on every group's wall beam.
    static void en_x(double x)
    {
        const muro_t *m = mur_muro(obra_muros(&vdefObra), 0);
        EXPECT_NEAR(m->org.x, x, 1e-9);
        EXPECT_NEAR(m->ext.x, x, 1e-9);
        for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) {
            ASSERT_EQ(vigas_muro(g), 1) << "grupo " << g;
            EXPECT_NEAR(vi_punto_origen(viga_muro(g))->x, x, 1e-9) << "grupo " << g;
            EXPECT_NEAR(vi_punto_extremo(viga_muro(g))->x, x, 1e-9) << "grupo " << g;
        }
    }
};

TEST_F(MoverMuro, SeDesplazaEnTodosSusGruposYSeDeshaceDeUnaVez)
{
    muro();
    unre_vacia_pila();
    ASSERT_TRUE(desplaza(0.7, 2.5));
    EXPECT_EQ(ope_nGrupoActual, 1);
    en_x(0.95);
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++)
        EXPECT_EQ(prueba_invariantes_planta(ple_grupo_numero(g)), "") << "grupo " << g;
    ASSERT_TRUE(unre_posible_UNDO());
    EXPECT_STREQ(unre_texto_UNDO(), "Desplazar muro");
    unre_deshacer();
    en_x(1.0);
    EXPECT_FALSE(unre_posible_UNDO());
    ASSERT_TRUE(unre_posible_REDO());
    unre_rehacer();
    en_x(0.95);
}

// A wall offset after an offset of C-D on the same floor: the wall step
// closes the step the click opened, and the two undo one after the other.
TEST_F(MoverMuro, TrasOtraEdicionElPasoDelMuroSeCierraYSeDeshaceCadaUno)
{
    muro();
    unre_vacia_pila();
    ASSERT_TRUE(desplaza(4.5, 2.7));   // C-D of group 1 up to 2.55
    ASSERT_TRUE(desplaza(0.7, 2.5));
    en_x(0.95);
    EXPECT_EQ(unre_pila()->ultimo_texto, nullptr) << "the step is left open";
    ASSERT_TRUE(unre_posible_UNDO());
    EXPECT_STREQ(unre_texto_UNDO(), "Desplazar muro");
    unre_deshacer();
    en_x(1.0);
    EXPECT_NEAR(vi_punto_origen(viga_en(4.5, 2.55))->y, 2.55, 1e-9);
    ASSERT_TRUE(unre_posible_UNDO());
    unre_deshacer();
    EXPECT_NEAR(vi_punto_origen(viga_en(4.5, 2.5))->y, 2.5, 1e-9);
    EXPECT_FALSE(unre_posible_UNDO());
}

TEST_F(MoverMuro, UnGrupoQueRechazaDejaTodosLosGruposYElMuroDondeEstaban)
{
    muro();
    double izq = 0, der = 0;
    vi_anchos(viga_muro(1), &izq, &der);
    // In group 2 a beam 0.30 wide whose face is 0.03 from the wall's left face.
    const double x = 1.0 - izq - 0.15 - 0.03;
    ASSERT_NE(ope_cambia_grupo(2, ope_GrupoActual, FALSO, 0), nullptr);
    entra_viga(x, 0, x, 5);
    ASSERT_NE(ope_cambia_grupo(1, ope_GrupoActual, FALSO, 0), nullptr);
    unre_vacia_pila();
    const std::string cajas = mensajes([&] { EXPECT_FALSE(desplaza(0.7, 2.5)); });
    EXPECT_FALSE(cajas.empty());
    en_x(1.0);
    EXPECT_FALSE(unre_posible_UNDO() && std::string(unre_texto_UNDO()) == "Desplazar muro");
}

// H from the wall's end (1, 4) to (2.5, 4) on the wall x = 1, y 1 to 4,
// offset 0.1 up: its origin, past the wall beam's end, becomes a displaced
// support at (1, 4.1) of the wall's end support, which becomes
// APO_VIGA_D1.  Moved back onto y = 4, it is a plain end on that support,
// the floor as it was.
TEST_F(MoverMuro, UnExtremoMasAllaDelMuroQuedaDesplazadoYVuelveASuApoyo)
{
    apoyo_t *fin = viga_desde_el_fin_del_muro(2.5, 4.0);
    const std::vector<uint8_t> inicial = prueba_bytes_planta(ope_GrupoActual);

    mv_pon_distancia_desplazamiento(0.1);
    ASSERT_TRUE(desplaza(1.75, 4.3));
    viga_t *h = viga_en(2.0, 4.1);
    prueba_espera_desplazado(vi_apoyo_origen(h), fin, 1.0, 4.1);
    EXPECT_NEAR(vi_punto_extremo(h)->y, 4.1, 1e-9);
    EXPECT_NEAR(ap_punto(fin)->y, 4.0, 1e-9);   // the wall stays
    EXPECT_NEAR(vi_punto_extremo(viga_muro(1))->y, 4.0, 1e-9);
    EXPECT_EQ(vigas_muro(1), 1);
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    const std::vector<uint8_t> desplazada = prueba_bytes_planta(ope_GrupoActual);
    deshaz_y_rehaz_bytes(inicial, desplazada);

    // Back onto the line y = 4 (an offset back would leave 4 - 1e-16).
    const punto_t o{1.0, 4.0}, e{2.5, 4.0};
    planta_uni_t *pl = ope_GrupoActual;
    h = viga_en(2.0, 4.1);   // the floor redone is a copy
    unre_antes_de_accion(pl, UNRECE_PLANTA, "#8#");
    ASSERT_TRUE(mv_mueve_viga(EJE, &o, &e, vi_lado_origen(h), vi_lado_extremo(h), h, &pl, NULL));
    unre_despues_de_accion(pl, UNRECE_PLANTA, "#8#");
    h = viga_en(2.0, 4.0);
    EXPECT_EQ(vi_apoyo_origen(h), vi_apoyo_extremo(viga_muro(1)));
    EXPECT_EQ(ap_super_tipo(vi_apoyo_origen(h)), APO_VIGA);
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    EXPECT_EQ(prueba_bytes_planta(ope_GrupoActual), inicial);
    deshaz_y_rehaz_bytes(desplazada, inicial);

    // Displaced again, then offset 1.0 down: the end leaves its base for a
    // new support dividing the wall beam at (1, 3.1); the wall's end is a
    // free end again.
    unre_deshacer();
    mv_pon_distancia_desplazamiento(1.0);
    ASSERT_TRUE(desplaza(1.75, 3.9));
    h = viga_en(2.0, 3.1);
    apoyo_t *nuevo = vi_apoyo_origen(h);
    EXPECT_EQ(ap_super_tipo(nuevo), APO_VIGA);
    EXPECT_NEAR(ap_punto(nuevo)->x, 1.0, 1e-9);
    EXPECT_NEAR(ap_punto(nuevo)->y, 3.1, 1e-9);
    viga_t *m = viga_muro(1);
    ASSERT_EQ(vi_num_trozos_viga(m), 2);
    EXPECT_EQ(trv_extremo(vi_trozo_viga(0, m)), nuevo);
    EXPECT_EQ(ap_super_tipo(vi_apoyo_extremo(m)), APO_NADA);
    EXPECT_NEAR(vi_punto_extremo(m)->y, 4.0, 1e-9);
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    deshaz_y_rehaz_bytes(desplazada, prueba_bytes_planta(ope_GrupoActual));
}

// H from (1, 3.5) inside the wall to (2.5, 3.5), offset 0.6 up: its new
// end (1, 4.1) lies past the wall beam's end, which its band covers.  The
// end goes to the wall's end support, and is displaced from there to
// (1, 4.1); the support it left, with the wall's two pieces only, is
// joined away.
TEST_F(MoverMuro, UnExtremoQuePasaElFinDelMuroQuedaDesplazadoDeEseFin)
{
    muro();   // group 1 current
    entra_viga(1.0, 3.5, 2.5, 3.5);
    ASSERT_EQ(vi_num_trozos_viga(viga_muro(1)), 2);
    unre_vacia_pila();
    const std::vector<uint8_t> inicial = prueba_bytes_planta(ope_GrupoActual);
    mv_pon_distancia_desplazamiento(0.6);
    ASSERT_TRUE(desplaza(1.75, 3.8));
    viga_t *h = viga_en(2.0, 4.1), *m = viga_muro(1);
    ASSERT_EQ(vi_num_trozos_viga(m), 1);
    prueba_espera_desplazado(vi_apoyo_origen(h), vi_apoyo_extremo(m), 1.0, 4.1);
    EXPECT_NEAR(vi_punto_extremo(m)->y, 4.0, 1e-9);
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    deshaz_y_rehaz_bytes(inicial, prueba_bytes_planta(ope_GrupoActual));
}

// H, 0.8 long from the wall's end (1, 4) at 10 degrees to the wall (nearly
// parallel to it), offset 0.1 to the right: its new line crosses the
// wall's line below the wall's end, so the end goes where that line meets
// the wall beam's end face y = 4, at x = 1 + 0.1 / cos 10, a displaced
// support of the wall's end.
TEST_F(MoverMuro, UnExtremoSobreUnMuroParaleloVaALaCaraExtremaDelMuro)
{
    const double a = 10 * M_PI / 180, s = std::sin(a), c = std::cos(a);
    apoyo_t *fin = viga_desde_el_fin_del_muro(1.0 + 0.8 * s, 4.0 + 0.8 * c);
    const std::vector<uint8_t> inicial = prueba_bytes_planta(ope_GrupoActual);
    mv_pon_distancia_desplazamiento(0.1);
    BOOL movida = FALSO;
    const std::string cajas =
        mensajes([&] { movida = desplaza(1.0 + 0.4 * s + 0.3 * c, 4.0 + 0.4 * c - 0.3 * s); });
    ASSERT_TRUE(movida) << cajas;
    viga_t *h = viga_en(1.0 + 0.4 * s + 0.1 * c, 4.0 + 0.4 * c - 0.1 * s);
    prueba_espera_desplazado(vi_apoyo_origen(h), fin, 1.0 + 0.1 / c, 4.0);
    EXPECT_NEAR(ap_punto(fin)->y, 4.0, 1e-9);   // the wall stays
    EXPECT_EQ(vi_num_trozos_viga(viga_muro(1)), 1);
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    deshaz_y_rehaz_bytes(inicial, prueba_bytes_planta(ope_GrupoActual));
}

// C carries the displaced end of a beam from the left, so C is an
// APO_VIGA_D1: C-D offset 0.5 up would put its end at C elsewhere on A-C-B,
// which such a support never does.  Refused with 1390, the floor as it was.
TEST_F(MoverVigas, UnApoyoConDesplazadosNoSeReubicaEnSuVigaDeApoyo)
{
    entra_viga(1.5, 1.0, 3.0, 2.5);
    viga_t *diagonal = viga_en(2.25, 1.75);
    apoyo_t *C = vi_apoyo_extremo(diagonal);
    ASSERT_EQ(C, vi_apoyo_origen(viga_en(4.5, 2.5)));
    PruebaPlanta::desplaza(vi_trozo_viga((uint16_t)(vi_num_trozos_viga(diagonal) - 1), diagonal), 1, 2.9, 2.45);
    ASSERT_EQ(ap_super_tipo(C), APO_VIGA_D1);
    ASSERT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    unre_vacia_pila();
    const std::vector<uint8_t> bytes = prueba_bytes_planta(ope_GrupoActual);
    mv_pon_distancia_desplazamiento(0.5);
    const std::string cajas = mensajes([&] { EXPECT_FALSE(desplaza(4.5, 2.8)); });
    EXPECT_EQ(cuenta(cajas, "Los apoyos de la viga (3.00, 2.50) - (6.00, 2.50) no pueden seguir a sus extremos (grupo 2)"),
              1)
        << cajas;
    EXPECT_EQ(cuenta(cajas, "no se puede desplazar"), 0);
    EXPECT_EQ(prueba_bytes_planta(ope_GrupoActual), bytes);
    EXPECT_FALSE(unre_posible_UNDO());
}

// V x = 1.5 from 1.5 to 3, H from its end (1.5, 3) to (2.5, 3), K from
// there to (0.5, 2.5).  H offset 0.05 up rests past V's end: V gains a
// piece up to (1.5, 3.05), undone and redone byte for byte.  With a panel
// beside H the new piece would carry a panel that does not close there:
// refused with 837, the floor as it was.
TEST_F(MoverVigas, UnExtremoMasAllaDeSuVigaDeApoyoLaAlargaSoloSinPanyos)
{
    entra_viga(1.5, 1.5, 1.5, 3.0);
    entra_viga(1.5, 3.0, 2.5, 3.0);
    entra_viga(1.5, 3.0, 0.5, 2.5);
    ASSERT_EQ(ap_num_trozos(vi_apoyo_extremo(viga_en(1.5, 2.0))), 3);
    unre_vacia_pila();
    const std::vector<uint8_t> bytes = prueba_bytes_planta(ope_GrupoActual);
    mv_pon_distancia_desplazamiento(0.05);
    ASSERT_TRUE(desplaza(2.0, 3.3));
    viga_t *v = viga_en(1.5, 2.0), *h = viga_en(2.0, 3.05);
    ASSERT_EQ(vi_num_trozos_viga(v), 2);
    EXPECT_NEAR(vi_punto_extremo(v)->x, 1.5, 1e-9);
    EXPECT_NEAR(vi_punto_extremo(v)->y, 3.05, 1e-9);
    EXPECT_EQ(vi_apoyo_origen(h), vi_apoyo_extremo(v));
    viga_t *k = viga_en(1.0, 2.75);   // K stays
    EXPECT_NEAR(std::max(vi_punto_origen(k)->y, vi_punto_extremo(k)->y), 3.0, 1e-9);
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    deshaz_y_rehaz_bytes(bytes, prueba_bytes_planta(ope_GrupoActual));
    unre_deshacer();

    panyo_en(2.0, 3.5, {{2.0, 3.0}});
    unre_vacia_pila();
    const std::vector<uint8_t> conPanyo = prueba_bytes_planta(ope_GrupoActual);
    EXPECT_EQ(cuenta(mensajes([&] { EXPECT_FALSE(desplaza(2.0, 3.3)); }),
                     "(1.50, 3.00) - (2.50, 3.00) no se puede desplazar"),
              1);
    EXPECT_EQ(prueba_bytes_planta(ope_GrupoActual), conPanyo);
    EXPECT_EQ(vi_num_trozos_viga(viga_en(1.5, 2.0)), 1);
}

// C-D's end at C, whose trimmer reference is B7, put on A-C-B on a new
// support, the floor's next reference being B9.  When C is freed (its two
// pieces of A-C-B joined) the new support keeps B7 and B9 is given out
// again; when C stays (a beam from the left still ends there) it keeps B7
// and the new support takes B9.
TEST_F(MoverVigas, ElApoyoLiberadoDejaSuReferenciaAlNuevo)
{
    struct caso_t {
        const char *caso;
        punto_t desde, hasta;   // the beam entered first
        double d;               // C-D's offset up
        const char *nuevo, *siguiente;
        bool queda;             // C stays
    } casos[] = {
        {"C liberado", {1.5, 3.5}, {3.0, 3.5}, 1.5, "B7", "B9", false},
        {"C se queda", {1.5, 1.0}, {3.0, 2.5}, 0.5, "B9", "B10", true},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.caso);
        planta_uni_t *inicio = pl_copia(ope_GrupoActual);
        entra_viga(c.desde.x, c.desde.y, c.hasta.x, c.hasta.y);
        apoyo_t *C = vi_apoyo_origen(viga_en(4.5, 2.5));
        ASSERT_TRUE(ap_asigna_referencia("B7", C));
        unre_vacia_pila();
        snprintf(ope_GrupoActual->refBaseBrochal, sizeof ope_GrupoActual->refBaseBrochal, "B9");
        const std::vector<uint8_t> bytes = prueba_bytes_planta(ope_GrupoActual);
        mv_pon_distancia_desplazamiento(c.d);
        ASSERT_TRUE(desplaza(4.5, 2.8));
        EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
        viga_t *cd = viga_en(4.5, 2.5 + c.d);
        apoyo_t *nuevo = vi_apoyo_origen(cd);
        EXPECT_NEAR(ap_punto(nuevo)->y, 2.5 + c.d, 1e-9);
        ASSERT_NE(ap_referencia(nuevo), nullptr);
        EXPECT_STREQ(ap_referencia(nuevo)->texto, c.nuevo);
        EXPECT_STREQ(ope_GrupoActual->refBaseBrochal, c.siguiente);
        const punto_t pc{3.0, 2.5};
        apoyo_t *enC = NULL;
        viga_t *acb = viga_en(3.0, 1.0);
        for (uint16_t i = 0; i < vi_num_trozos_viga(acb); i++)
            if (p_igual(trv_punto_extremo(vi_trozo_viga(i, acb)), &pc)) enC = trv_extremo(vi_trozo_viga(i, acb));
        EXPECT_EQ(enC != NULL, c.queda);
        if (enC != NULL) {
            EXPECT_STREQ(ap_referencia(enC)->texto, "B7");
        }
        const std::vector<uint8_t> movida = prueba_bytes_planta(ope_GrupoActual);
        unre_deshacer();
        EXPECT_STREQ(ope_GrupoActual->refBaseBrochal, "B9");
        EXPECT_EQ(prueba_bytes_planta(ope_GrupoActual), bytes);
        unre_rehacer();
        EXPECT_EQ(prueba_bytes_planta(ope_GrupoActual), movida);
        unrece_instala_planta(inicio, ope_GrupoActual);
        unre_vacia_pila();
    }
}

// W: x = 1 from (1, 1) to its end A (1, 4); H from A to (2.5, 4).  H's
// origin put on W at (1, 3): a new support divides W there, and A is left
// with W's stretch from (1, 3) alone.  On an ordinary beam that stretch is
// joined away with A, and W now ends at the new support; resting on a wall
// beam, W keeps it and A becomes a free end.  Undo and redo give the same
// bytes.
TEST_F(MoverVigas, ElExtremoQueDejaElFinDeSuVigaDeApoyoLaAcortaSalvoEnUnMuro)
{
    struct caso_t {
        const char *caso;
        int16_t sobreMuro;
        uint16_t trozosW;   // W's pieces after
    } casos[] = {{"viga", 0, 1}, {"sobre muro", 1, 2}};
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.caso);
        planta_uni_t *inicio = pl_copia(ope_GrupoActual);
        entra_viga(1.0, 1.0, 1.0, 4.0);
        entra_viga(1.0, 4.0, 2.5, 4.0);
        viga_t *w = viga_en(1.0, 2.0), *h = viga_en(2.0, 4.0);
        apoyo_t *A = vi_apoyo_extremo(w);
        ASSERT_EQ(vi_apoyo_origen(h), A);
        ASSERT_EQ(ap_num_trozos(A), 2);
        unre_vacia_pila();
        const std::vector<uint8_t> bytes = prueba_bytes_planta(ope_GrupoActual);

        planta_uni_t *pl = ope_GrupoActual;
        const punto_t p{1.0, 3.0}, otro{2.5, 4.0};
        mv2_desplaza_apoyo_t d = {};
        d.apD = A;
        d.p_ap = &p;
        d.pFinal = &p;
        d.vi_apo = w;
        d.modo = 0;
        d.trv = vi_trozo_viga(0, h);
        d.esOrigen = 1;
        vi_anchos(h, &d.anchoIzq, &d.anchoDer);
        d.pOtro = &otro;
        d.sobreMuro = c.sobreMuro;
        d.planta = pl;
        unre_antes_de_accion(pl, UNRECE_PLANTA, "#8#");
        ASSERT_TRUE(mv2_es_posible_desplazar_apoyo(d.modo, d.apD, d.p_ap, d.vi_apo, NULL));
        EXPECT_TRUE(mv2_desplaza_apoyo(&d));
        unre_despues_de_accion(pl, UNRECE_PLANTA, "#8#");
        EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");

        apoyo_t *nuevo = vi_apoyo_origen(h);
        EXPECT_NEAR(ap_punto(nuevo)->y, 3.0, 1e-9);
        ASSERT_EQ(vi_num_trozos_viga(w), c.trozosW);
        EXPECT_EQ(trv_extremo(vi_trozo_viga(0, w)), nuevo);
        if (c.sobreMuro) {
            EXPECT_EQ(vi_apoyo_extremo(w), A);
            EXPECT_EQ(ap_super_tipo(A), APO_NADA);
            EXPECT_NEAR(vi_punto_extremo(w)->y, 4.0, 1e-9);
            EXPECT_EQ(d.apAbandonado, nullptr);
        } else {
            EXPECT_EQ(vi_apoyo_extremo(w), nuevo);   // A is gone with W's stretch
            EXPECT_NEAR(vi_punto_extremo(w)->y, 3.0, 1e-9);
        }
        deshaz_y_rehaz_bytes(bytes, prueba_bytes_planta(ope_GrupoActual));
        unrece_instala_planta(inicio, ope_GrupoActual);
        unre_vacia_pila();
    }
}

// The same on the job wall x = 1, y 1 to 4, by the offset command: H from
// the wall's end offset 1.0 down re-attaches its origin at (1, 3); the wall
// keeps its stretch up to (1, 4), a free end there.
TEST_F(MoverMuro, UnExtremoQueDejaElFinDelMuroDejaElMuroEntero)
{
    apoyo_t *fin = viga_desde_el_fin_del_muro(2.5, 4.0);
    const std::vector<uint8_t> inicial = prueba_bytes_planta(ope_GrupoActual);
    mv_pon_distancia_desplazamiento(1.0);
    BOOL movida = FALSO;
    const std::string cajas = mensajes([&] { movida = desplaza(1.75, 3.7); });
    ASSERT_TRUE(movida) << cajas;
    viga_t *h = viga_en(2.0, 3.0), *m = viga_muro(1);
    EXPECT_NEAR(vi_punto_origen(h)->y, 3.0, 1e-9);
    ASSERT_EQ(vi_num_trozos_viga(m), 2);
    EXPECT_EQ(trv_extremo(vi_trozo_viga(0, m)), vi_apoyo_origen(h));
    EXPECT_EQ(vi_apoyo_extremo(m), fin);
    EXPECT_EQ(ap_super_tipo(fin), APO_NADA);
    EXPECT_NEAR(vi_punto_extremo(m)->y, 4.0, 1e-9);
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    deshaz_y_rehaz_bytes(inicial, prueba_bytes_planta(ope_GrupoActual));
}

// The trimmer references of the supports of pl, each once, in order.
std::vector<std::string> referencias(planta_uni_t *pl)
{
    std::vector<std::string> r;
    std::vector<apoyo_t *> vistos;
    const lista_t *l = pl_vigas(pl);
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
        viga_t *vi = (viga_t *)l_dato(n);
        for (uint16_t i = 0; i < vi_num_trozos_viga(vi); i++)
            for (apoyo_t *a : {trv_origen(vi_trozo_viga(i, vi)), trv_extremo(vi_trozo_viga(i, vi))}) {
                if (std::find(vistos.begin(), vistos.end(), a) != vistos.end()) continue;
                vistos.push_back(a);
                const ref_brochal_t *t = ap_referencia(a);
                if (t != NULL && t->texto[0] != '\0') r.push_back(t->texto);
            }
    }
    std::sort(r.begin(), r.end());
    return r;
}

// Two trimmer references given by moves (the floor's next ones), the floor
// saved after another group's floor was read (the running base of beam
// entry is the program's: it then holds that floor's) and read back, and
// one more support made by beam entry: no reference is given twice.
TEST_F(MoverVigas, LasReferenciasDeBrochalNoSeRepitenTrasGrabarYLeer)
{
    // Both floors' bases and the running one at B0, group 1's file too.
    snprintf(vdefRefBase, sizeof vdefRefBase, "B0");
    snprintf(ope_GrupoActual->refBaseBrochal, sizeof ope_GrupoActual->refBaseBrochal, "B0");
    planta_uni_t *g1 = ple_grupo_numero(1);
    snprintf(g1->refBaseBrochal, sizeof g1->refBaseBrochal, "B0");
    ASSERT_TRUE(fpl_graba_planta(1, g1));
    ASSERT_EQ(referencias(ope_GrupoActual), std::vector<std::string>{});
    auto distintas = [](const std::vector<std::string> &r) {
        return std::adjacent_find(r.begin(), r.end()) == r.end();
    };
    // C-D's end at C put twice on A-C-B, each time where a beam from the
    // left still holds the support it leaves: (3, 3), then (3, 3.5).
    mv_pon_distancia_desplazamiento(0.5);
    entra_viga(1.5, 1.0, 3.0, 2.5);
    ASSERT_TRUE(desplaza(4.5, 2.8));
    entra_viga(1.5, 2.0, 3.0, 3.0);
    ASSERT_TRUE(desplaza(4.5, 3.3));
    std::vector<std::string> r = referencias(ope_GrupoActual);
    EXPECT_EQ(r.size(), 2u) << ::testing::PrintToString(r);
    EXPECT_TRUE(distintas(r)) << ::testing::PrintToString(r);

    planta_uni_t *otra = fpl_lee_grupo(1, 0);
    ASSERT_NE(otra, nullptr);
    pl_borra(otra);
    ASSERT_STREQ(vdefRefBase, "B0");
    ASSERT_TRUE(fpl_graba_planta(2, ope_GrupoActual));
    planta_uni_t *leida = fpl_lee_grupo(2, 0);
    ASSERT_NE(leida, nullptr);
    EXPECT_EQ(referencias(leida), r);
    EXPECT_STREQ(leida->refBaseBrochal, vdefRefBase);
    // The floor goes on with the base the file gave back.
    snprintf(ope_GrupoActual->refBaseBrochal, sizeof ope_GrupoActual->refBaseBrochal, "%s", leida->refBaseBrochal);
    pl_borra(leida);

    entra_viga(4.5, 1.0, 6.0, 1.0);   // a new support on P2-D
    r = referencias(ope_GrupoActual);
    EXPECT_EQ(r.size(), 3u) << ::testing::PrintToString(r);
    EXPECT_TRUE(distintas(r)) << ::testing::PrintToString(r);
}

// Beam entry numbers its trimmer supports from the running base, beam moves
// from the floor's next reference; after a read both hold the same text.
// Entry, move, entry, move on the floor without saving give four different
// references; the floor saved and read back writes the same bytes again,
// and one more entry and move after the read give two more.  Undo does not
// take the running base back: the reference of an undone entry is not
// handed out again (an undone move gives the floor its own base back).
TEST_F(MoverVigas, EntradaYMovimientoNoRepitenReferencias)
{
    snprintf(vdefRefBase, sizeof vdefRefBase, "B0");
    snprintf(ope_GrupoActual->refBaseBrochal, sizeof ope_GrupoActual->refBaseBrochal, "B0");
    ASSERT_EQ(referencias(ope_GrupoActual), std::vector<std::string>{});
    // The references on the floor, each a new one.
    std::vector<std::string> dadas;
    auto espera_nueva = [&](const char *paso) {
        SCOPED_TRACE(paso);
        const std::vector<std::string> r = referencias(ope_GrupoActual);
        EXPECT_EQ(std::adjacent_find(r.begin(), r.end()), r.end()) << ::testing::PrintToString(r);
        std::vector<std::string> nuevas;
        std::set_difference(r.begin(), r.end(), dadas.begin(), dadas.end(), std::back_inserter(nuevas));
        EXPECT_EQ(nuevas.size(), 1u) << ::testing::PrintToString(r);
        EXPECT_EQ(r.size(), dadas.size() + 1) << ::testing::PrintToString(r);
        dadas = r;
        return nuevas.empty() ? std::string() : nuevas[0];
    };
    // Each move lifts C-D by 0.5, its end going up A-C-B on a new support
    // while a beam from the left still holds the one it leaves; each entry
    // ends a beam on P2-D, on a new support.
    mv_pon_distancia_desplazamiento(0.5);
    entra_viga(4.5, 1.0, 6.0, 1.0);
    espera_nueva("entrada");
    entra_viga(1.5, 1.0, 3.0, 2.5);
    ASSERT_TRUE(desplaza(4.5, 2.8));
    espera_nueva("movimiento");
    entra_viga(4.5, 1.5, 6.0, 1.5);
    espera_nueva("segunda entrada");
    entra_viga(1.5, 2.0, 3.0, 3.0);
    ASSERT_TRUE(desplaza(4.5, 3.3));
    espera_nueva("segundo movimiento");
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");

    ASSERT_TRUE(fpl_graba_planta(2, ope_GrupoActual));
    const std::vector<uint8_t> grabada = prueba_bytes_planta(ope_GrupoActual);
    planta_uni_t *leida = fpl_lee_grupo(2, 0);
    ASSERT_NE(leida, nullptr);
    EXPECT_EQ(referencias(leida), dadas);
    EXPECT_EQ(prueba_bytes_planta(leida), grabada);
    EXPECT_STREQ(leida->refBaseBrochal, vdefRefBase);
    EXPECT_STREQ(ope_GrupoActual->refBaseBrochal, vdefRefBase);
    pl_borra(leida);

    entra_viga(4.5, 0.5, 6.0, 0.5);
    espera_nueva("entrada tras leer");
    entra_viga(1.5, 3.0, 3.0, 3.5);
    ASSERT_TRUE(desplaza(4.5, 3.8));
    espera_nueva("movimiento tras leer");

    // Undone, the reference of an entry is not given to the next move.
    const std::vector<std::string> antes = dadas;
    unre_vacia_pila();
    entra_viga(4.5, 2.0, 6.0, 2.0);
    const std::string deshecha = espera_nueva("entrada deshecha");
    ASSERT_NE(deshecha, "");
    unre_deshacer();
    ASSERT_EQ(referencias(ope_GrupoActual), antes);
    dadas = antes;
    entra_viga(1.5, 3.5, 3.0, 4.0);
    ASSERT_TRUE(desplaza(4.5, 4.3));
    espera_nueva("movimiento tras deshacer");
    EXPECT_EQ(std::find(dadas.begin(), dadas.end(), deshecha), dadas.end()) << deshecha;
}

TEST_F(MoverVigas, FueraDelCuadradoDeTrabajoSeRechaza)
{
    viga_t *vi = viga_en(4.5, 2.5);
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    const punto_t o{0, 300.2}, e{6, 300.2};
    EXPECT_EQ(cuenta(mensajes([&] {
                         EXPECT_EQ(mv_mueve_viga_a_recta(EJE, &o, &e, EJE, EJE, vi, ope_GrupoActual, FALSO), 0);
                     }),
                     "fuera de los l"),
              1);
    EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));
    pl_libera(antes);
}



// The offset's value box, answered by a typed text and Return (or Escape).
std::string s_tecleado;
uint16_t s_tecla = 0;
int16_t responde_valor(qdlog d, qevt)
{
    if (d != cajas_ultima) {
        cajas_ultima = d;
        for (qitem it = d->primerItem; it != nullptr; it = it->siguiente)
            if (it->tipo == _EditText && !s_tecleado.empty()) dlg_SetTextoItem(d, it, s_tecleado.c_str());
        // Return commits the field, and a second one accepts the box.
        plat_entrada_tecla(s_tecla);
        plat_entrada_tecla(s_tecla);
    }
    return 1;
}

class DistanciaDesplazamiento : public ::testing::Test {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        di_PonObservador(responde_valor, nullptr);
        mv2des_reinicia();
    }
    void TearDown() override
    {
        mv2des_reinicia();
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
    }
};

TEST_F(DistanciaDesplazamiento, LaCajaTomaElValorAlMilesimoYDentroDeCincoMetros)
{
    struct caso_t {
        const char *texto;
        uint16_t tecla;
        bool aceptada;
        double distancia;
    } casos[] = {
        {"0.1234", PLAT_VK_RETURN, true, 0.123},
        {"-0.05", PLAT_VK_RETURN, true, -0.05},
        {"7", PLAT_VK_RETURN, false, 0.05},    // out of range: the last value stays
        {"0.3", PLAT_VK_ESCAPE, false, 0.05},  // cancelled
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.texto);
        mv2des_reinicia();
        cajas_ultima = nullptr;
        s_tecleado = c.texto;
        s_tecla = c.tecla;
        EXPECT_EQ(mv_pide_distancia_desplazamiento() != FALSO, c.aceptada);
        EXPECT_NEAR(mv_distancia_desplazamiento(), c.distancia, 1e-12);
    }
}

}   // namespace
