// Tests of the closed-outline search that gives a new panel.
#include "recinto.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "panyo.h"
#include "prueba_floorprog.h"
#include "prueba_pantalla_planta.h"
#include "prueba_vigas.h"
#include "recintos.h"
#include "velkmsg.h"

class Recinto : public PruebaVigas {
protected:
    void SetUp() override
    {
        PruebaVigas::SetUp();
        prueba_fp_reinicia();
        // A new panel is drawn with its joists (an opening with its cross).
        pantalla_planta_abre(&pantalla_);
    }
    void TearDown() override
    {
        ptv_pon_pasos_pregunta(0);
        unsetenv("VELKTEST");
        pantalla_planta_cierra(&pantalla_);
        PruebaVigas::TearDown();
    }
    pantalla_planta_t pantalla_;
    apoyo_t *s(double x, double y) { return apoyo(APO_VIGA, x, y); }
    // A one-piece beam from a to b; its piece.
    trozo_viga_t *tramo(apoyo_t *a, apoyo_t *b) { return viga(VPLANA, 0.3, {a, b})->trozos_viga[0]; }
    // The new piece leaves the floor's free pieces: the search gets them.
    trozo_viga_t *nuevo(apoyo_t *a, apoyo_t *b)
    {
        trozo_viga_t *t = tramo(a, b);
        l_extraer(l_buscar(l_condicion_igual, t, pl_->sinPanyo), pl_->sinPanyo);
        return t;
    }
    static std::vector<trozo_viga_t *> trozos(const panyo_t *pa)
    {
        std::vector<trozo_viga_t *> v;
        for (uint16_t i = 0; i < pa_num_trozos_viga(pa); i++) v.push_back(pa_trozos_viga(pa)[i]);
        return v;
    }
    // The square (0,0) (4,0) (4,4) (0,4), entered last by its west side
    // from north to south, with a dead-end piece at each end of that side.
    struct cuadrado_t {
        trozo_viga_t *c, *a, *f, *e, *d, *g;
    };
    cuadrado_t cuadrado()
    {
        apoyo_t *s0 = s(0, 0), *s1 = s(4, 0), *s2 = s(4, 4), *s3 = s(0, 4);
        cuadrado_t q;
        q.a = tramo(s0, s1);
        q.d = tramo(s0, apoyo(APO_NADA, -1, -1));
        q.f = tramo(s1, s2);
        q.e = tramo(s2, s3);
        q.g = tramo(s3, apoyo(APO_NADA, -1, 5));
        q.c = nuevo(s3, s0);
        return q;
    }
};

TEST_F(Recinto, TrianguloSinBifurcacionesDaUnHueco)
{
    apoyo_t *s0 = s(0, 0), *s1 = s(4, 0), *s2 = s(2, 3);
    trozo_viga_t *a = tramo(s0, s1), *b = tramo(s1, s2);
    trozo_viga_t *c = nuevo(s2, s0);
    panyo_t *pa = ptv_busca_recinto(c, pl_->sinPanyo, NULL, NULL, pl_);
    ASSERT_NE(pa, nullptr);
    EXPECT_EQ(pa_tipo_panyo(pa), PANYO_HUECO);
    EXPECT_EQ(trozos(pa), (std::vector<trozo_viga_t *>{c, a, b}));
    for (trozo_viga_t *t : {a, b, c}) EXPECT_EQ(t->panyo1, pa);
    // Each piece keeps its other side free; the new one is among them.
    EXPECT_EQ(l_longitud(pl_->sinPanyo), 3);
    EXPECT_TRUE(l_buscar(l_condicion_igual, c, pl_->sinPanyo) != NULL);
    ASSERT_EQ(pa_num_recs(pa), 1);
    // The outline follows the beams' inner faces: the triangle of area 6
    // shrunk by their half-width 0.15 on its inradius r = 6 / s.
    const double r = 6.0 / ((4.0 + 2 * std::sqrt(13.0)) / 2);
    EXPECT_NEAR(std::fabs(r_area(pa_contorno_exterior(pa), NULL)), 6.0 * (1 - 0.15 / r) * (1 - 0.15 / r), 1e-9);
    // An opening: its joist list holds its cross.
    ASSERT_NE(pa_viguetas(pa), nullptr);
    EXPECT_FALSE(l_vacia(pa_viguetas(pa)));
    for (nodo_lista_t *n = l_primero(pa_viguetas(pa)); n != NULL; n = l_siguiente(n, pa_viguetas(pa)))
        EXPECT_EQ(vt_id((vigueta_t *)l_dato(n)), 5);
    EXPECT_EQ(l_dato(l_ultimo(pl_->panyos)), pa);
}

TEST_F(Recinto, SinRecintoCerradoNoHayPanyo)
{
    // From the new piece's end nothing goes on, or nothing touches its
    // origin: no panel, the new piece joins the free pieces.  A panel made
    // beforehand that received nothing is freed.
    for (bool alOrigen : {true, false}) {
        apoyo_t *s0 = s(0, 0), *s2 = s(2, 3);
        tramo(alOrigen ? s2 : s0, s(9, 9));
        trozo_viga_t *c = nuevo(s2, s0);
        panyo_t *previo = pa_crea(PANYO_LOSA, 0, 0, 0.3, p_crea(1, 1), 0, NULL, NULL, 0, 0, pl_);
        EXPECT_EQ(ptv_busca_recinto(c, pl_->sinPanyo, NULL, previo, pl_), nullptr) << alOrigen;
        EXPECT_EQ(l_dato(l_ultimo(pl_->sinPanyo)), c) << alOrigen;
        EXPECT_EQ(c->panyo1, nullptr);
        EXPECT_EQ(l_longitud(pl_->panyos), 0);
        pl_libera_vigas(pl_);
        pl_->vigas = l_crear();
        l_destruir(pl_->sinPanyo);
        pl_->sinPanyo = l_crear();
    }
}

TEST_F(Recinto, OrdenEnLasBifurcaciones)
{
    // Towards (0, 10): far ends at distances 10, 5, 5 and 1; the nearest
    // comes last, and of the two at 5 the earlier one after the later.
    apoyo_t *o = s(0, 0);
    trozo_viga_t *t10 = tramo(o, s(0, 20)), *t5a = tramo(o, s(0, 5)), *t5b = tramo(s(0, 15), o);
    trozo_viga_t *t1 = tramo(o, s(0, 9));
    trozo_viga_t *lejos = tramo(s(7, 7), s(8, 8));
    lista_t *libres = l_copiar(pl_->sinPanyo);
    const punto_t destino = {0, 10};
    lista_t *l = ptv_trozos_en_apoyo(o, libres, &destino);
    std::vector<trozo_viga_t *> v;
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) v.push_back((trozo_viga_t *)l_dato(n));
    EXPECT_EQ(v, (std::vector<trozo_viga_t *>{t10, t5b, t5a, t1}));
    ASSERT_EQ(l_longitud(libres), 1);
    EXPECT_EQ(l_dato(l_primero(libres)), lejos);
    l_destruir(l);
    l_destruir(libres);
}

TEST_F(Recinto, ElCaminoMasCercanoSinSalidaSeDeshace)
{
    // At (0,0) the dead end (-1,-1) is nearer to (0,4) than (4,0) and is
    // tried first; the walk backs out of it and closes the square.
    cuadrado_t q = cuadrado();
    panyo_t *pa = ptv_busca_recinto(q.c, pl_->sinPanyo, NULL, NULL, pl_);
    ASSERT_NE(pa, nullptr);
    EXPECT_EQ(trozos(pa), (std::vector<trozo_viga_t *>{q.c, q.a, q.f, q.e}));
    EXPECT_EQ(q.d->panyo1, nullptr);
    EXPECT_EQ(q.g->panyo1, nullptr);
    ASSERT_EQ(pa_num_recs(pa), 1);
    // The 4 m square inside the beams' inner faces.
    EXPECT_NEAR(std::fabs(r_area(pa_contorno_exterior(pa), NULL)), 3.7 * 3.7, 1e-9);
    INVARIANTES_PLANTA(pl_);
}

TEST_F(Recinto, AlRepartirUnaCuerdaSeQuedaFueraYUnTramoColganteEntra)
{
    // The outline (0,0) (2,0) (4,0) (4,4) (2,4) (0,4); inside it a chord
    // from (2,0) to (2,4), which would split the panel in two, and a
    // dangling chain from (4,0) by (3,1) to a free end at (3,2).
    apoyo_t *s0 = s(0, 0), *m1 = s(2, 0), *s1 = s(4, 0), *s2 = s(4, 4), *m2 = s(2, 4), *s3 = s(0, 4);
    std::vector<trozo_viga_t *> borde = {tramo(s0, m1), tramo(m1, s1), tramo(s1, s2), tramo(s2, m2), tramo(m2, s3),
                                         tramo(s3, s0)};
    trozo_viga_t *cuerda = tramo(m1, m2);
    apoyo_t *n = s(3, 1);
    trozo_viga_t *d1 = tramo(s1, n), *d2 = tramo(n, apoyo(APO_NADA, 3, 2));
    lista_t *camino = l_crear();
    for (trozo_viga_t *t : borde) l_insertar_cola(t, camino);
    panyo_t *pa = ptv_crea_panyo_recinto(NULL, camino, pl_->sinPanyo, NULL, NULL, pl_);
    ptv_reparte_trozos(l_copiar(camino), pa, pl_->sinPanyo, NULL, NULL, FALSO, pl_);
    l_destruir(camino);
    std::vector<trozo_viga_t *> esperados = borde;
    esperados.push_back(d1);
    esperados.push_back(d2);
    EXPECT_EQ(trozos(pa), esperados);
    EXPECT_EQ(cuerda->panyo1, nullptr);
    EXPECT_EQ(cuerda->panyo2, nullptr);
    EXPECT_TRUE(l_buscar(l_condicion_igual, cuerda, pl_->sinPanyo) != NULL);
    for (trozo_viga_t *t : {d1, d2}) {
        EXPECT_EQ(t->panyo1, pa);
        EXPECT_EQ(t->panyo2, pa);
    }
    // Its outline closes round the border.
    EXPECT_EQ(pa_num_recs(pa), 1);
    INVARIANTES_PLANTA(pl_);
}

TEST_F(Recinto, AlRepartirUnaCadenaDeLadoALadoSeQuedaFuera)
{
    // The outline (0,0) (2,0) (4,0) (4,4) (2,4) (0,4); inside it free
    // chains from one outline support to another through nodes of their
    // own, which would split the panel in two, and a dangling tree from
    // (4,0): to (3,1), then to free ends at (3,2) and (3.5,0.5).
    struct caso_t {
        const char *nombre;
        std::vector<std::pair<double, double>> nodos;   // between (2,0) and (2,4)
        bool alReves;                                    // every piece entered from its far end
    } casos[] = {
        {"two pieces", {{1, 2}}, false},
        {"two pieces, reversed", {{1, 2}}, true},
        {"three pieces", {{1, 1}, {1.5, 3}}, false},
        {"four pieces, reversed", {{1, 1}, {0.5, 2}, {1.5, 3}}, true},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        planta();
        apoyo_t *s0 = s(0, 0), *m1 = s(2, 0), *s1 = s(4, 0), *s2 = s(4, 4), *m2 = s(2, 4), *s3 = s(0, 4);
        std::vector<trozo_viga_t *> borde = {tramo(s0, m1), tramo(m1, s1), tramo(s1, s2),
                                             tramo(s2, m2), tramo(m2, s3), tramo(s3, s0)};
        std::vector<trozo_viga_t *> cadena;
        apoyo_t *previo = m1;
        for (size_t i = 0; i <= c.nodos.size(); i++) {
            apoyo_t *sig = i < c.nodos.size() ? s(c.nodos[i].first, c.nodos[i].second) : m2;
            cadena.push_back(c.alReves ? tramo(sig, previo) : tramo(previo, sig));
            previo = sig;
        }
        apoyo_t *n = s(3, 1);
        trozo_viga_t *d1 = tramo(s1, n), *d2 = tramo(n, apoyo(APO_NADA, 3, 2)), *d3 = tramo(n, apoyo(APO_NADA, 3.5, 0.5));
        lista_t *camino = l_crear();
        for (trozo_viga_t *t : borde) l_insertar_cola(t, camino);
        panyo_t *pa = ptv_crea_panyo_recinto(NULL, camino, pl_->sinPanyo, NULL, NULL, pl_);
        std::vector<std::string> cajas =
            prueba_informes([&] { ptv_reparte_trozos(l_copiar(camino), pa, pl_->sinPanyo, NULL, NULL, FALSO, pl_); });
        l_destruir(camino);
        for (const std::string &t : cajas) ADD_FAILURE() << t;
        std::vector<trozo_viga_t *> esperados = borde;
        for (trozo_viga_t *t : {d1, d2, d3}) esperados.push_back(t);
        EXPECT_EQ(trozos(pa), esperados);
        for (trozo_viga_t *t : cadena) {
            EXPECT_EQ(t->panyo1, nullptr);
            EXPECT_EQ(t->panyo2, nullptr);
            EXPECT_TRUE(l_buscar(l_condicion_igual, t, pl_->sinPanyo) != NULL);
        }
        for (trozo_viga_t *t : {d1, d2, d3}) {
            EXPECT_EQ(t->panyo1, pa);
            EXPECT_EQ(t->panyo2, pa);
        }
        EXPECT_EQ(pa_num_recs(pa), 1);
        INVARIANTES_PLANTA(pl_);
    }
}

TEST_F(Recinto, UnRecintoQueEnvuelveUnPanyoSeRechaza)
{
    // A slab on the inner side of the east piece, its outline inside the
    // square: the outline is refused and there is no other.
    cuadrado_t q = cuadrado();
    panyo_t *losa = panyo(PANYO_LOSA, {{q.f, LADO_TRV_IZQ}});
    lista_t *rec = l_crear();
    for (auto [x, y] : {std::pair{3.0, 1.0}, {3.5, 1.0}, {3.5, 3.0}, {3.0, 3.0}}) l_insertar_cola(p_crea(x, y), rec);
    lista_t **recs = (lista_t **)mem_malloc(sizeof(lista_t *));
    recs[0] = rec;
    pa_asigna_recs(recs, 1, losa, CIERTO);
    EXPECT_EQ(ptv_busca_recinto(q.c, pl_->sinPanyo, NULL, NULL, pl_), nullptr);
    EXPECT_EQ(l_longitud(pl_->panyos), 1);
    EXPECT_EQ(q.f->panyo1, losa);
    EXPECT_EQ(q.c->panyo1, nullptr);

    // The test itself: the piece whose panel lies inside; not for the panel
    // the outline shows.
    lista_t *camino = l_crear();
    for (trozo_viga_t *t : {q.c, q.a, q.f, q.e}) l_insertar_cola(t, camino);
    lista_t *pol = l_crear();
    for (auto [x, y] : {std::pair{0.0, 0.0}, {4.0, 0.0}, {4.0, 4.0}, {0.0, 4.0}}) l_insertar_cola(p_crea(x, y), pol);
    EXPECT_EQ(ptv_recinto_envuelve_panyo(pol, camino, NULL), q.f);
    EXPECT_EQ(ptv_recinto_envuelve_panyo(pol, camino, losa), nullptr);
    r_libera(pol);
    l_destruir(camino);
}

TEST_F(Recinto, SinNadieQueRespondaLaBusquedaLargaSePara)
{
    setenv("VELKTEST", "1", 1);
    ptv_pon_pasos_pregunta(1);
    cuadrado_t q = cuadrado();
    EXPECT_EQ(ptv_busca_recinto(q.c, pl_->sinPanyo, NULL, NULL, pl_), nullptr);
    EXPECT_EQ(l_longitud(pl_->panyos), 0);
    EXPECT_EQ(q.c->panyo1, nullptr);
}

// The search with its index of free pieces (from the start, or taken at
// the first backtrack) finds what the walk over the whole list finds: the
// same panel with the same pieces in the same order, and the same free
// pieces left, in the same order.  Each floor is built afresh for each
// way and the results are compared by the places of the pieces.
class RecintoIndice : public Recinto {
protected:
    // A piece as "beam k, piece i" of the floor's beam list.
    std::string lugar(const trozo_viga_t *t)
    {
        int k = 0;
        for (nodo_lista_t *n = l_primero(pl_->vigas); n != NULL; n = l_siguiente(n, pl_->vigas), k++) {
            const viga_t *vi = (const viga_t *)l_dato(n);
            for (uint16_t i = 0; i < vi->num_trozos_viga; i++)
                if (vi->trozos_viga[i] == t) return std::to_string(k) + "." + std::to_string(i);
        }
        return "?";
    }
    // Everything the search leaves that an order could change.
    std::string resultado(const panyo_t *pa)
    {
        std::string r = pa == NULL ? "none" : "panel";
        if (pa != NULL)
            for (trozo_viga_t *t : trozos(pa))
                r += " " + lugar(t) + (t->panyo1 == pa ? "a" : "") + (t->panyo2 == pa ? "b" : "");
        r += " | free";
        for (nodo_lista_t *n = l_primero(pl_->sinPanyo); n != NULL; n = l_siguiente(n, pl_->sinPanyo))
            r += " " + lugar((trozo_viga_t *)l_dato(n));
        r += " | panels " + std::to_string(l_longitud(pl_->panyos));
        return r;
    }

    // A grid of lado x lado supports 4 m apart with every side a piece but
    // the new one, from (x0, y0) to (x1, y1) in cells; dead ends stubs
    // leave the nodes listed, nearer to the new piece's origin than the
    // grid's sides.
    trozo_viga_t *rejilla(int lado, std::pair<int, int> a, std::pair<int, int> b,
                          std::initializer_list<std::pair<int, int>> stubs)
    {
        std::vector<std::vector<apoyo_t *>> n(lado, std::vector<apoyo_t *>(lado));
        for (int i = 0; i < lado; i++)
            for (int j = 0; j < lado; j++) n[i][j] = s(4.0 * i, 4.0 * j);
        const punto_t origen = {4.0 * a.first, 4.0 * a.second};
        for (auto [i, j] : stubs) {
            const punto_t *p = ap_punto(n[i][j]);
            tramo(n[i][j], apoyo(APO_NADA, p->x + 0.4 * (origen.x - p->x) + 0.3, p->y + 0.4 * (origen.y - p->y) + 0.2));
        }
        for (int i = 0; i < lado; i++)
            for (int j = 0; j < lado; j++) {
                if (i + 1 < lado && !(std::pair{i, j} == a && std::pair{i + 1, j} == b)) tramo(n[i][j], n[i + 1][j]);
                if (j + 1 < lado && !(std::pair{i, j} == a && std::pair{i, j + 1} == b)) tramo(n[i][j], n[i][j + 1]);
            }
        return nuevo(n[a.first][a.second], n[b.first][b.second]);
    }
};

TEST_F(RecintoIndice, ElIndiceDaLoMismoQueLaLista)
{
    struct caso_t {
        const char *nombre;
        std::function<trozo_viga_t *()> planta;
    };
    const std::vector<caso_t> casos = {
        {"square with dead ends", [this]() { return cuadrado().c; }},
        {"grid 4x4, stubs towards the origin",
         [this]() { return rejilla(4, {1, 1}, {1, 2}, {{1, 2}, {2, 2}, {0, 2}, {2, 1}}); }},
        {"grid 5x5 on its border", [this]() { return rejilla(5, {0, 0}, {0, 1}, {{0, 1}, {1, 1}}); }},
        {"slab inside the first outline",
         [this]() {
             trozo_viga_t *c = rejilla(3, {1, 0}, {1, 1}, {{1, 1}});
             // A slab on a side piece of the cell the new piece closes
             // first, its outline inside that cell: the walk backs up.
             trozo_viga_t *lado = NULL;
             for (nodo_lista_t *n = l_primero(pl_->sinPanyo); n != NULL && lado == NULL;
                  n = l_siguiente(n, pl_->sinPanyo)) {
                 trozo_viga_t *x = (trozo_viga_t *)l_dato(n);
                 const punto_t a = {4, 0}, b = {8, 0};
                 if (p_igual(trv_punto_origen(x), &a) && p_igual(trv_punto_extremo(x), &b)) lado = x;
             }
             if (lado == NULL) return c;
             panyo_t *losa = panyo(PANYO_LOSA, {{lado, LADO_TRV_IZQ}});
             lista_t *rec = l_crear();
             for (auto [x, y] : {std::pair{5.0, 1.0}, {7.0, 1.0}, {7.0, 3.0}, {5.0, 3.0}}) l_insertar_cola(p_crea(x, y), rec);
             lista_t **recs = (lista_t **)mem_malloc(sizeof(lista_t *));
             recs[0] = rec;
             pa_asigna_recs(recs, 1, losa, CIERTO);
             return c;
         }},
        {"open fork with no outline",
         [this]() {
             apoyo_t *o = s(0, 0), *m = s(4, 0);
             tramo(m, s(8, 0));
             tramo(m, s(4, 4));
             tramo(s(4, 4), s(8, 8));
             tramo(o, apoyo(APO_NADA, -1, -1));
             return nuevo(o, m);
         }},
    };
    for (const caso_t &c : casos) {
        std::vector<std::string> r;
        for (int modo : {-1, 0, 1}) {   // the plain list, the index from the start, taken at the first backtrack
            planta();
            trozo_viga_t *nueva = c.planta();
            ptv_pon_pasos_indice(modo < 0 ? -1 : modo);
            panyo_t *pa = modo < 0 ? ptv_busca_recinto_sin_indice(nueva, pl_->sinPanyo, NULL, NULL, pl_)
                                   : ptv_busca_recinto(nueva, pl_->sinPanyo, NULL, NULL, pl_);
            ptv_pon_pasos_indice(-1);
            r.push_back(resultado(pa));
        }
        EXPECT_NE(r[0].find("free"), std::string::npos) << c.nombre;
        EXPECT_EQ(r[1], r[0]) << c.nombre << " (index from the start)";
        EXPECT_EQ(r[2], r[0]) << c.nombre << " (index at the first backtrack)";
    }
}
