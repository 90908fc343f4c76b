// Tests of placing new beams against the slab panels: the joining pass at
// a support that a drop-panel line crosses, and the test point moved into
// the outline of a column that does not hold its support point.
#include "ptv.h"

#include <vector>

#include "panyo.h"
#include "prueba_floorprog.h"
#include "prueba_vigas.h"
#include "textuni.h"
#include "trozovig.h"
#include "velkmsg.h"
#include "progvar.h"

namespace {

class Colocacion : public PruebaVigas {
protected:
    void SetUp() override
    {
        PruebaVigas::SetUp();
        prueba_fp_reinicia();
        // The slab model's reports, as the floor program makes them: read
        // from its catalog, and warnings that let the program go on.
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        progEje_ = progEje;
        progEje = PUNIDIR;
    }
    void TearDown() override
    {
        progEje = progEje_;
        msg_selecciona_catalogo(NULL, -1);
        PruebaVigas::TearDown();
    }
    int progEje_ = 0;

public:
    // Takes a beam built in the floor out of it again, as the entry hands
    // new beams over.
    lista_t *saca(viga_t *vi)
    {
        l_extraer(l_buscar(l_condicion_igual, vi, pl_->vigas), pl_->vigas);
        for (uint16_t i = 0; i < vi_num_trozos_viga(vi); i++) {
            nodo_lista_t *n = l_buscar(l_condicion_igual, vi_trozo_viga(i, vi), pl_->sinPanyo);
            if (n != NULL) l_extraer(n, pl_->sinPanyo);
        }
        lista_t *l = l_crear();
        l_insertar_cola(vi, l);
        return l;
    }
};

TEST_F(Colocacion, DosVigasEnLineaAUnoYOtroLadoDeUnaLineaDeAbacoSeUnen)
{
    // X from the column at (0, 0) to S (3, 0), where the drop-panel line D
    // (3, -2)-(3, 2) passes; the new beam N goes from S to the column at
    // (6, 0).  Beam entry joins X and N through S and divides D there; the
    // outlines of drop panels (modo 2) join nothing.
    for (int modo : {0, 2}) {
        SCOPED_TRACE(modo);
        planta();
        apoyo_t *S = apoyo(APO_VIGA, 3, 0);
        viga_t *X = viga(VPLANA, 0.30, {pilar_rect(0, 0, 0.3, 0.3), S});
        viga_t *D = viga(BABACO, 0.0, {apoyo(APO_NADA, 3, -2), S, apoyo(APO_NADA, 3, 2)});
        viga_t *N = viga(VPLANA, 0.30, {S, pilar_rect(6, 0, 0.3, 0.3)});
        ASSERT_TRUE(ptv_inserta_vigas(saca(N), FALSO, modo, FALSO, FALSO, pl_));
        EXPECT_EQ(l_longitud(pl_->vigas), 3);
        if (modo == 0) {
            // X survives from (0, 0) to (6, 0) through S, which stays.
            EXPECT_EQ(l_dato(l_primero(pl_->vigas)), X);
            ASSERT_EQ(vi_num_trozos_viga(X), 2);
            EXPECT_NEAR(vi_punto_extremo(X)->x, 6, 1e-9);
            EXPECT_EQ(trv_extremo(vi_trozo_viga(0, X)), S);
            ASSERT_EQ(vi_num_trozos_viga(D), 1);
            EXPECT_NEAR(vi_punto_extremo(D)->y, 0, 1e-9);
            viga_t *resto = (viga_t *)l_dato(l_ultimo(pl_->vigas));
            EXPECT_EQ(vi_tipo(resto), BABACO);
            EXPECT_NEAR(vi_punto_extremo(resto)->y, 2, 1e-9);
        } else {
            EXPECT_EQ(l_dato(l_ultimo(pl_->vigas)), N);
            EXPECT_EQ(vi_num_trozos_viga(X), 1);
            EXPECT_EQ(vi_num_trozos_viga(D), 2);
        }
        INVARIANTES_PLANTA(pl_);
    }
}

TEST_F(Colocacion, ElPuntoDePruebaEntraEnElPilarQueNoContieneSuApoyo)
{
    // The column's support point is (0, 0), its outline x 0.4..0.8: the
    // new beam towards (2, 0) is tested from inside the outline, which the
    // slab x 0.3..5, y -2..2 holds; the beam lies inside that slab.
    struct caso_t {
        double x0;   // the outline's west face
        bool dentro;
    } casos[] = {{0.4, true}, {-0.15, false}};
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.x0);
        planta();
        apoyo_t *a = apoyo(APO_VIGA, 0.3, -2), *b = apoyo(APO_VIGA, 5, -2), *d = apoyo(APO_VIGA, 5, 2),
                *e = apoyo(APO_VIGA, 0.3, 2);
        std::vector<trozo_viga_t *> lados;
        for (auto [p, q] : {std::pair{a, b}, {b, d}, {d, e}, {e, a}}) lados.push_back(viga(VPLANA, 0.3, {p, q})->trozos_viga[0]);
        panyo_t *losa = panyo(PANYO_LOSA, {{lados[0], LADO_TRV_IZQ}, {lados[1], LADO_TRV_IZQ}, {lados[2], LADO_TRV_IZQ},
                                           {lados[3], LADO_TRV_IZQ}});
        lista_t *rec = l_crear();
        for (auto [x, y] : {std::pair{0.3, -2.0}, {5.0, -2.0}, {5.0, 2.0}, {0.3, 2.0}}) l_insertar_cola(p_crea(x, y), rec);
        lista_t **recs = (lista_t **)mem_malloc(sizeof(lista_t *));
        recs[0] = rec;
        pa_asigna_recs(recs, 1, losa, CIERTO);
        bigpilar_t *bp = pilar_rect(c.x0 + 0.15, 0, 0.3, 0.6);
        bp->centro = punto_t{0, 0};
        viga_t *N = viga(VPLANA, 0.30, {bp, apoyo(APO_NADA, 2, 0)});
        // The column support sits at the column's centre record.
        ASSERT_NEAR(vi_punto_origen(N)->x, 0, 1e-9);
        ASSERT_TRUE(ptv_inserta_vigas(saca(N), FALSO, 0, FALSO, FALSO, pl_));
        trozo_viga_t *t = vi_trozo_viga(0, N);
        EXPECT_EQ(t->panyo1, c.dentro ? losa : nullptr);
        EXPECT_EQ(t->panyo2, c.dentro ? losa : nullptr);
        EXPECT_EQ(l_buscar(l_condicion_igual, t, pl_->sinPanyo) != NULL, !c.dentro);
        INVARIANTES_PLANTA(pl_);
    }
}

TEST_F(Colocacion, UnApoyoDesplazadoTocaLosPanyosDeSuBase)
{
    // The slab's lower beam has a support S at (2, -2) to which the new
    // beam's start at the beam's face (2, -1.85) refers; the test point
    // moved away from the far end falls outside the slab, which still takes
    // the piece: its lower pieces meet at S.
    planta();
    apoyo_t *a = apoyo(APO_VIGA, 0.3, -2), *b = apoyo(APO_VIGA, 5, -2), *d = apoyo(APO_VIGA, 5, 2),
            *e = apoyo(APO_VIGA, 0.3, 2), *S = apoyo(APO_VIGA_D1, 2, -2);
    viga_t *abajo = viga(VPLANA, 0.3, {a, S, b});
    std::vector<trozo_viga_t *> lados = {abajo->trozos_viga[0], abajo->trozos_viga[1]};
    for (auto [p, q] : {std::pair{b, d}, {d, e}, {e, a}}) lados.push_back(viga(VPLANA, 0.3, {p, q})->trozos_viga[0]);
    std::vector<std::pair<trozo_viga_t *, int32_t>> l;
    for (trozo_viga_t *t : lados) l.push_back({t, LADO_TRV_IZQ});
    panyo_t *losa = panyo(PANYO_LOSA, {l[0], l[1], l[2], l[3], l[4]});
    lista_t *rec = l_crear();
    for (auto [x, y] : {std::pair{0.3, -1.85}, {5.0, -1.85}, {5.0, 2.0}, {0.3, 2.0}}) l_insertar_cola(p_crea(x, y), rec);
    lista_t **recs = (lista_t **)mem_malloc(sizeof(lista_t *));
    recs[0] = rec;
    pa_asigna_recs(recs, 1, losa, CIERTO);
    apoyo_t *D = ap_crea(APO_VIGA_D2, p_crea(2, -1.85), S);
    viga_t *N = viga(VPLANA, 0.30, {D, apoyo(APO_NADA, 2, 0)});
    ASSERT_TRUE(ptv_inserta_vigas(saca(N), FALSO, 0, FALSO, FALSO, pl_));
    trozo_viga_t *t = vi_trozo_viga(0, N);
    EXPECT_EQ(t->panyo1, losa);
    EXPECT_EQ(t->panyo2, losa);
    EXPECT_EQ(l_buscar(l_condicion_igual, t, pl_->sinPanyo), nullptr);
    INVARIANTES_PLANTA(pl_);
}

}   // namespace
