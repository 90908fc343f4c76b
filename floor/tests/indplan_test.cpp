// Tests of the floor index of the whole-floor passes: inside the bracket the
// beams and pieces at a column, the beams at a beam support and the columns a
// beam crosses come out as the list walks give them, in the same order; a
// list that is not the floor's is walked as always.
#include "indplan.h"

#include <gtest/gtest.h>

#include <vector>

#include "bigpilar.h"
#include "contviga.h"
#include "poligon.h"
#include "prueba_planta.h"
#include "vigageo.h"

namespace {

class IndicePlanta : public PruebaPlanta {
protected:
    // A square column of side 0.4 with its outline.
    bigpilar_t *columna(double x, double y)
    {
        poligono_t *pg = pg_crea();
        for (auto [dx, dy] : {std::pair{-0.2, -0.2}, {0.2, -0.2}, {0.2, 0.2}, {-0.2, 0.2}})
            pg_anade_vertice(p_crea(x + dx, y + dy), pg);
        bigpilar_t *bp = bp_crea_de_pantalla(pg, (uint16_t)(l_longitud(pl_->pilares) + 1), 1, x, y, 0.4, 0.4, 0);
        l_insertar_cola(bp, pl_->pilares);
        return bp;
    }
    static std::vector<void *> elementos(lista_t *l)
    {
        std::vector<void *> v;
        for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) v.push_back(l_dato(n));
        l_destruir(l);
        return v;
    }
};

// A floor of three columns in a row and one aside, beams between them (one
// of two pieces through a beam support, one from a column back to the same
// column's other face, one passing over the middle column), and every
// answer with and without the index.
TEST_F(IndicePlanta, MismasRespuestasEnElMismoOrden)
{
    planta();
    bigpilar_t *a = columna(0, 0), *b = columna(5, 0), *c = columna(10, 0), *d = columna(5, 5);
    apoyo_t *s = apoyo(APO_VIGA, 7.5, 0);
    viga_t *v1 = viga(VT_CANTOF, 0.3, {a, b});
    viga_t *v2 = viga(VT_CANTOF, 0.3, {b, s, c});
    viga_t *v3 = viga(VT_CANTOF, 0.3, {b, d});
    viga_t *v4 = viga(VT_CANTOF, 0.3, {a, c});                 // over b
    viga_t *v5 = viga(VT_CANTOF, 0.3, {s, apoyo(APO_NADA, 7.5, -3)});
    viga_t *v6 = viga(VT_CANTOF, 0.3, {d, ap_crea(APO_PILAR, p_crea(5.1, 5.15), d)});   // both ends on d
    (void)v1, (void)v2, (void)v3, (void)v4, (void)v5, (void)v6;

    struct respuestas_t {
        std::vector<std::vector<void *>> vigas, apoyadas, trozos;
        std::vector<BOOL> cruzan;
        bool operator==(const respuestas_t &) const = default;
    };
    std::vector<apoyo_t *> apoyos;
    for (bigpilar_t *bp : {a, b, c, d}) apoyos.push_back(ap_crea(APO_PILAR, p_crea(bp->centro.x, bp->centro.y), bp));
    apoyos.push_back(s);
    auto responde = [&] {
        respuestas_t r;
        for (apoyo_t *ap : apoyos) r.vigas.push_back(elementos(ap_vigas_del_apoyo(ap, pl_->vigas)));
        for (bigpilar_t *bp : {a, b, c, d}) {
            r.apoyadas.push_back(elementos(bp_vigas_apoyadas(bp, pl_->vigas)));
            r.trozos.push_back(elementos(pl_trozos_en_pilar(bp, NULL, pl_)));
        }
        for (nodo_lista_t *n = l_primero(pl_->vigas); n != NULL; n = l_siguiente(n, pl_->vigas))
            r.cruzan.push_back(cv_viga_cruza_otro_pilar((viga_t *)l_dato(n), NULL, NULL, pl_->pilares));
        return r;
    };
    const respuestas_t sin = responde();
    ipl_abre(pl_);
    ipl_abre(pl_);   // nested on the same floor
    const respuestas_t con = responde();
    ipl_cierra();
    EXPECT_EQ(responde(), sin);   // still open once
    ipl_cierra();
    EXPECT_EQ(con, sin);
    // What the walks give, by hand: b carries v1, v2, v3 in list order, d
    // carries v3 and v6 once, the support s v2 and v5; only v4 crosses a
    // column that is not its own.
    EXPECT_EQ(sin.vigas[1], (std::vector<void *>{v1, v2, v3}));
    EXPECT_EQ(sin.vigas[3], (std::vector<void *>{v3, v6}));
    EXPECT_EQ(sin.vigas[4], (std::vector<void *>{v2, v5}));
    EXPECT_EQ(sin.cruzan, (std::vector<BOOL>{FALSO, FALSO, FALSO, CIERTO, FALSO, FALSO}));

    // A copy of the beam list is not the floor's: walked, the same answer,
    // and a beam support's beams are only those of the list given.
    ipl_abre(pl_);
    lista_t *copia = l_copiar(pl_->vigas);
    EXPECT_EQ(elementos(ap_vigas_del_apoyo(apoyos[1], copia)), sin.vigas[1]);
    lista_t *solo = l_crear();
    l_insertar_cola(v5, solo);
    EXPECT_EQ(elementos(ap_vigas_del_apoyo(s, solo)), (std::vector<void *>{v5}));
    ipl_cierra();
    l_destruir(copia);
    l_destruir(solo);
    for (size_t i = 0; i < 4; i++) ap_libera(apoyos[i]);
}

}  // namespace
