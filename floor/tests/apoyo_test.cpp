// Tests of supports: the five kinds and how they resolve, equality, the
// main beam at a point and the trimmer reference rules.
#include <gtest/gtest.h>

#include "prueba_planta.h"

// Builds small floors with the base fixture's helpers and checks how supports answer about their
// kind, their beams and their reference. The helpers join beams through shared apoyo_t pointers:
// passing the same support to two beams is what makes them meet, while equal coordinates alone do
// not. Supports used by a beam stay with the floor, and those that never enter one are released by
// the test itself. After most changes INVARIANTES_PLANTA goes over the whole floor, so a broken
// link shows up at the step that caused it.
class Apoyo : public PruebaPlanta {
protected:
    void SetUp() override
    {
        // The base fixture has to be ready before planta() makes the floor that pilar, viga and
        // apoyo add to.
        PruebaPlanta::SetUp();
        planta();
    }
};

TEST_F(Apoyo, ResolucionDeLosCincoTipos)
{
    bigpilar_t *c = pilar(0, 0);
    apoyo_t *viga_ap = apoyo(APO_VIGA, 4, 0);
    viga_t *v1 = viga(VPLANA, 0.3, {c, viga_ap, apoyo(APO_NADA, 8, 0)});
    viga_t *v2 = viga(VPLANA, 0.3, {viga_ap, apoyo(APO_NADA, 4, 4)});
    // Kept before the displacement below, which puts another support at this end of the piece;
    // afterwards apOrg would no longer give the column's own support.
    apoyo_t *col = v1->trozos_viga[0]->apOrg;
    apoyo_t *d_viga = desplaza(v2->trozos_viga[0], 0, 4, 0.2);
    apoyo_t *d_pilar = desplaza(v1->trozos_viga[0], 0, 0.1, 0);
    INVARIANTES_PLANTA(pl_);
    // super is the kind stored in the support and tipo the kind it resolves to. A displaced
    // support is APO_VIGA_D2 and answers with its base's kind, pieces and reference; the base, if
    // it is a beam support, becomes APO_VIGA_D1 but still resolves to APO_VIGA.
    struct {
        const char *nombre;
        apoyo_t *ap;
        int8_t super, tipo;
        apoyo_t *base;
        lista_t *trozos;
        bool referencia;
    } casos[] = {
        {"pilar", col, APO_PILAR, APO_PILAR, NULL, NULL, false},
        {"viga con desplazados", viga_ap, APO_VIGA_D1, APO_VIGA, NULL, ap_trozos(viga_ap), true},
        {"libre", v1->trozos_viga[1]->apExt, APO_NADA, APO_NADA, NULL, ap_trozos(v1->trozos_viga[1]->apExt), true},
        {"desplazado de viga", d_viga, APO_VIGA_D2, APO_VIGA, viga_ap, ap_trozos(viga_ap), true},
        {"desplazado de pilar", d_pilar, APO_VIGA_D2, APO_PILAR, col, NULL, false},
    };
    for (auto &k : casos) {
        SCOPED_TRACE(k.nombre);
        EXPECT_EQ(ap_super_tipo(k.ap), k.super);
        EXPECT_EQ(ap_tipo(k.ap), k.tipo);
        EXPECT_EQ(ap_apoyo(k.ap), k.base);
        EXPECT_EQ(ap_trozos(k.ap), k.trozos);
        EXPECT_EQ(ap_referencia(k.ap) != NULL, k.referencia);
        EXPECT_EQ(ap_punto(k.ap), &k.ap->punto);   // its own point, never its base's
        if (k.base != NULL) {
            // A displaced support counts as the same one as its base in both comparisons, although
            // the two are different objects at different points.
            EXPECT_TRUE(ap_mismo_apoyo(k.ap, k.base));
            EXPECT_TRUE(ap_igual_apoyo(k.ap, k.base));
            EXPECT_EQ(ap_num_trozos(k.ap), ap_num_trozos(k.base));
        }
    }
    EXPECT_EQ(ap_elemento(d_pilar), c);
    // A column support has no list of pieces, as the null in the table shows, yet it counts one
    // piece: the one that ends at it.
    EXPECT_EQ(ap_num_trozos(col), 1);
    EXPECT_DOUBLE_EQ(ap_punto(d_viga)->y, 0.2);
    EXPECT_FALSE(ap_es_pilar(d_pilar, c));   // a displaced support never matches
    EXPECT_TRUE(ap_es_pilar(col, c));
}

TEST_F(Apoyo, IgualdadDePilaresYDeApoyosDeViga)
{
    bigpilar_t *c = pilar(0, 0);
    viga_t *a = viga(VPLANA, 0.3, {c, apoyo(APO_NADA, 3, 0)});
    viga_t *b = viga(VPLANA, 0.3, {c, apoyo(APO_NADA, 0, 3)});
    // Each beam gets its own support object on the column. They are equal because the column is
    // the same, but they are not the same support.
    apoyo_t *ca = a->trozos_viga[0]->apOrg, *cb = b->trozos_viga[0]->apOrg;
    EXPECT_TRUE(ap_igual_apoyo(ca, cb));
    EXPECT_FALSE(ap_mismo_apoyo(ca, cb));
    // Being at the column's point is not enough: a beam support at (0, 0) differs from a column
    // support there. It never joins a beam, so it is released by hand.
    apoyo_t *en_pilar = apoyo(APO_VIGA, 0, 0);
    EXPECT_FALSE(ap_igual_apoyo(ca, en_pilar));
    ap_libera(en_pilar);
    BOOL o1 = FALSO, o2 = FALSO;
    // For two beams on one column the answer is the support of the first beam given. Both flags
    // end true because both beams start there, and they begin false so that the call has to set
    // them.
    EXPECT_EQ(vi_apoyo_comun(a, b, &o1, &o2), ca);
    EXPECT_TRUE(o1);
    EXPECT_TRUE(o2);
    INVARIANTES_PLANTA(pl_);
}

TEST_F(Apoyo, CambiosDeTipo)
{
    bigpilar_t *c = pilar(0, 0);
    viga_t *v = viga(VPLANA, 0.3, {c, apoyo(APO_NADA, 3, 0)});
    apoyo_t *col = v->trozos_viga[0]->apOrg, *libre = v->trozos_viga[0]->apExt;
    // A column support cannot turn into another kind: the attempt is reported and the stored kind
    // stays as it was.
    auto cajas = prueba_informes([&] { ap_asigna_tipo(APO_VIGA, col); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("!(ap->tipo == APO_PILAR && tipo != APO_PILAR)"));
    EXPECT_EQ(ap_super_tipo(col), APO_PILAR);
    // On a displaced support it changes the base.
    apoyo_t *d = desplaza(v->trozos_viga[0], 1, 3, 0.1);
    // The displaced support keeps its own kind APO_VIGA_D2; the kind asked for lands on libre, the
    // support it was displaced from.
    EXPECT_EQ(ap_asigna_tipo(APO_VIGA_D1, d), APO_VIGA_D1);
    EXPECT_EQ(ap_super_tipo(d), APO_VIGA_D2);
    EXPECT_EQ(ap_super_tipo(libre), APO_VIGA_D1);
    INVARIANTES_PLANTA(pl_);
    // Creation and release both run inside the capture, so more than one box is accepted; the
    // first has to be the one about the unknown kind 9.
    cajas = prueba_informes([&] { ap_libera(ap_crea(9, NULL, NULL)); });
    ASSERT_GE(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("tipo == APO_PILAR || tipo == APO_VIGA || tipo == APO_NADA || tipo == APO_VIGA_D1 "
                                  "|| tipo == APO_VIGA_D2"));
}

TEST_F(Apoyo, LiberaDesplazadoVuelveLaBaseAViga)
{
    // Three beams share the base, and the starts of two of them are displaced from it, so the base
    // has two dependants to lose one by one.
    apoyo_t *base = apoyo(APO_VIGA, 4, 0);
    viga_t *v1 = viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), base, apoyo(APO_NADA, 8, 0)});
    viga_t *v2 = viga(VPLANA, 0.3, {base, apoyo(APO_NADA, 4, 4)});
    viga_t *v3 = viga(VPLANA, 0.3, {base, apoyo(APO_NADA, 4, -4)});
    apoyo_t *d2 = desplaza(v2->trozos_viga[0], 0, 4, 0.1);
    apoyo_t *d3 = desplaza(v3->trozos_viga[0], 0, 4, -0.1);
    (void)v1;
    INVARIANTES_PLANTA(pl_);
    // The piece goes back to the base before its displaced support is released; otherwise it would
    // keep a pointer to freed memory.
    v2->trozos_viga[0]->apOrg = base;
    ap_libera_desplazado(d2);
    EXPECT_EQ(ap_super_tipo(base), APO_VIGA_D1);   // d3 still refers to it
    INVARIANTES_PLANTA(pl_);
    v3->trozos_viga[0]->apOrg = base;
    ap_libera_desplazado(d3);
    // With its last displaced support gone, the base returns from APO_VIGA_D1 to a plain beam
    // support.
    EXPECT_EQ(ap_super_tipo(base), APO_VIGA);
    INVARIANTES_PLANTA(pl_);
}

TEST_F(Apoyo, AnadeTrozoDeLaMismaVigaDelante)
{
    apoyo_t *ap = apoyo(APO_VIGA, 4, 0);
    viga_t *v1 = viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), ap});
    viga_t *v2 = viga(VPLANA, 0.3, {ap, apoyo(APO_NADA, 4, 4)});
    // A second piece for v1 leaving the same point, so that one beam has two pieces at the
    // support.
    trozo_viga_t *t = trv_crea(ap, apoyo(APO_NADA, 8, 0), NULL, 0, NULL, 0, v1);
    ap_anade_trozo(t, ap);
    ap_anade_trozo(t, ap);   // already there: nothing
    lista_t *l = ap_trozos(ap);
    // Three pieces: the one of v1 that ends here, the one of v2, and t once despite the two calls.
    // t goes to the head, so pieces of v1 stay together instead of being split by v2.
    ASSERT_EQ(l_longitud(l), 3);
    EXPECT_EQ(l_cabeza(l), t);
    // Beams are counted, not pieces, so v1 counts once. The second argument is a piece to leave
    // out: without t, v1 is still present through its other piece and the count stays 2; without
    // v2's only piece it drops to 1.
    EXPECT_EQ(ap_num_vigas(ap, NULL), 2);
    EXPECT_EQ(ap_num_vigas(ap, t), 2);
    EXPECT_EQ(ap_num_vigas(ap, v2->trozos_viga[0]), 1);
    // This list is made for the caller, who destroys it, unlike the one from ap_trozos, which
    // belongs to the support.
    lista_t *vigas = ap_vigas(ap);
    EXPECT_EQ(l_longitud(vigas), 2);
    EXPECT_EQ(l_cabeza(vigas), v1);
    l_destruir(vigas);
    // Undo: the extra piece leaves the support and goes.
    l_extraer_cabeza(l);
    // The far end is released first, since it is reached through the piece.
    ap_libera(t->apExt);
    trv_libera(t);
    INVARIANTES_PLANTA(pl_);
}

TEST_F(Apoyo, LlevaReferencia)
{
    // monta receives the fixture, builds its beams on the common floor and returns the support to
    // examine. Floors are not reset between cases, so several supports lie at (4, 0), each with
    // its own pieces.
    struct caso {
        const char *nombre;
        std::function<apoyo_t *(Apoyo *)> monta;
        bool lleva;
    };
    // A beam that only passes through needs no reference; a second one ending there does, unless
    // it has width 0 or is a wall beam. Beams of type 7 alone, and columns, carry none either,
    // while a support with no pieces yet accepts one.
    std::vector<caso> casos = {
        {"sin trozos", [](Apoyo *t) { return t->apoyo(APO_VIGA, 0, 0); }, true},
        {"viga que pasa",
         [](Apoyo *t) {
             apoyo_t *a = t->apoyo(APO_VIGA, 4, 0);
             t->viga(VPLANA, 0.3, {t->apoyo(APO_NADA, 0, 0), a, t->apoyo(APO_NADA, 8, 0)});
             return a;
         },
         false},
        {"viga que acaba en otra",
         [](Apoyo *t) {
             apoyo_t *a = t->apoyo(APO_VIGA, 4, 0);
             t->viga(VPLANA, 0.3, {t->apoyo(APO_NADA, 0, 0), a, t->apoyo(APO_NADA, 8, 0)});
             t->viga(VPLANA, 0.3, {a, t->apoyo(APO_NADA, 4, 4)});
             return a;
         },
         true},
        {"la que acaba es de ancho 0",
         [](Apoyo *t) {
             apoyo_t *a = t->apoyo(APO_VIGA, 4, 0);
             t->viga(VPLANA, 0.3, {t->apoyo(APO_NADA, 0, 0), a, t->apoyo(APO_NADA, 8, 0)});
             t->viga(VPLANA, 0.0, {a, t->apoyo(APO_NADA, 4, 4)});
             return a;
         },
         false},
        {"con viga de pantalla",
         [](Apoyo *t) {
             apoyo_t *a = t->apoyo(APO_VIGA, 4, 0);
             t->viga(VPLANA, 0.3, {t->apoyo(APO_NADA, 0, 0), a, t->apoyo(APO_NADA, 8, 0)});
             t->viga(VPIL_PANTALLA, 0.3, {a, t->apoyo(APO_NADA, 4, 4)});
             return a;
         },
         false},
        {"solo vigas no armables",
         [](Apoyo *t) {
             apoyo_t *a = t->apoyo(APO_VIGA, 4, 0);
             t->viga(VTIPO_7, 0.3, {t->apoyo(APO_NADA, 0, 0), a});
             t->viga(VTIPO_7, 0.3, {a, t->apoyo(APO_NADA, 4, 4)});
             return a;
         },
         false},
        {"pilar", [](Apoyo *t) { return t->viga(VPLANA, 0.3, {t->pilar(0, 0), t->apoyo(APO_NADA, 1, 0)})->trozos_viga[0]->apOrg; },
         false},
    };
    for (auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        apoyo_t *ap = c.monta(this);
        EXPECT_EQ(ap_lleva_referencia(ap), c.lleva);
        // Assigning applies the same rule as asking, so its answer must match ap_lleva_referencia
        // in every case.
        EXPECT_EQ(ap_asigna_referencia("R7", ap), c.lleva);
        if (ap_referencia(ap) != NULL) {
            EXPECT_STREQ(ap_referencia(ap)->texto, c.lleva ? "R7" : "");
        }
        // Only the case without pieces gets here with a loose support; the others belong to beams
        // of the floor, and releasing them would leave those beams with dangling ends.
        if (ap_num_trozos(ap) == 0) ap_libera(ap);
        INVARIANTES_PLANTA(pl_);
    }
}

TEST_F(Apoyo, ReferenciaCopiaYMarca)
{
    apoyo_t *ap = apoyo(APO_VIGA, 1, 2);
    // A new support starts with its mark at 1 and the reference at its own point; placing the
    // reference by hand with 0 changes both the point and the mark.
    EXPECT_EQ(ap_marca_referencia(ap), 1);
    EXPECT_DOUBLE_EQ(ap_punto_referencia(ap)->y, 2.0);
    punto_t p{5, 6};
    ap_asigna_punto_referencia(&p, ap, 0);
    EXPECT_EQ(ap_marca_referencia(ap), 0);
    EXPECT_DOUBLE_EQ(ap_punto_referencia(ap)->x, 5.0);
    ap_asigna_referencia("ABCDEF", ap);   // cut to three characters and its end
    EXPECT_STREQ(ap_referencia(ap)->texto, "ABC");
    apoyo_t *c = ap_crea_copia(APO_VIGA, ap->punto, ap_referencia(ap));
    EXPECT_STREQ(ap_referencia(c)->texto, "ABC");
    // The copy has a reference of its own, so the two supports can be changed and released
    // separately.
    EXPECT_NE(ap_referencia(c), ap_referencia(ap));
    apoyo_t *s = ap_crea_copia(APO_VIGA, ap->punto, NULL);
    EXPECT_EQ(ap_referencia(s), nullptr);
    // A support created with no reference has nowhere to keep the text, so the assignment is
    // refused.
    EXPECT_FALSE(ap_asigna_referencia("X", s));
    for (apoyo_t *a : {ap, c, s}) ap_libera(a);
}

TEST_F(Apoyo, PuntoMayor)
{
    // The first support is always at (0, 0) and is the greater if it lies higher or, at the same
    // level, further right. With y2 = -0.00003 the levels count as equal and x decides; with
    // -0.0001 the height does.
    struct {
        double y2, x2;
        bool mayor;
    } casos[] = {
        {-0.00003, 1.0, false},  // y within the tolerance: x decides (0 < 1)
        {-0.00003, -1.0, true},
        {-0.0001, 1.0, true},    // y decides
        {0.0001, -1.0, false},
        {0.0, 0.0, false},       // no tolerance in x, equal
    };
    for (auto &c : casos) {
        apoyo_t *a = apoyo(APO_NADA, 0, 0), *b = apoyo(APO_NADA, c.x2, c.y2);
        EXPECT_EQ(ap_punto_mayor(a, b), c.mayor) << c.y2 << " " << c.x2;
        ap_libera(a);
        ap_libera(b);
    }
}

// The beam order's inversion takes a level difference of exactly the
// tolerance as level, where the support order does not.
TEST_F(Apoyo, OrdenInvertido)
{
    // The row with y2 = 0.00005 separates the two readings of the limit: taken as level, the first
    // support is to the right and the order is inverted; taken as higher, b would make the answer
    // false.
    struct {
        double y2, x2;
        bool invertido;
    } casos[] = {
        {-0.0001, 1.0, true},     // a above b
        {0.0001, -1.0, false},    // a below b
        {-0.00003, -1.0, true},   // level: a to the right
        {-0.00003, 1.0, false},   // level: a to the left
        {-0.00005, -1.0, true},   // on the tolerance: still level
        {0.00005, -1.0, true},
        {0.0, 0.0, false},        // the same point
    };
    for (auto &c : casos) {
        apoyo_t *a = apoyo(APO_NADA, 0, 0), *b = apoyo(APO_NADA, c.x2, c.y2);
        // The cast brings the BOOL answer to a plain true or false before it is compared with the
        // table.
        EXPECT_EQ((bool)ap_orden_invertido(a, b), c.invertido) << c.y2 << " " << c.x2;
        ap_libera(a);
        ap_libera(b);
    }
}

TEST_F(Apoyo, VigaPrincipal)
{
    // Depth decides between beams of equal priority only when it differs enough: 0.40 against 0.50
    // is a tie, which keeps the first beam and leaves hay false, while 0.40 against 0.60 is not.
    // Where the types differ in priority, the higher one wins at equal depth, even in second
    // place.
    struct caso {
        const char *nombre;
        int t1;
        double c1;
        int t2;
        double c2;
        int elegida;   // 1 or 2
        bool hay;
    } casos[] = {
        {"0.40 y 0.50: la primera", VT_CANTOF, 0.40, VT_CANTOF, 0.50, 1, false},
        {"0.40 y 0.60: la segunda", VT_CANTOF, 0.40, VT_CANTOF, 0.60, 2, true},
        {"0.60 y 0.40: la primera y hay", VT_CANTOF, 0.60, VT_CANTOF, 0.40, 1, true},
        {"prioridad mayor", VPLANA, 0.30, VPIL_PANTALLA, 0.30, 2, true},
        {"tipos 7 y 26", VTIPO_7, 0.30, VTIPO_26, 0.30, 1, false},
        {"abaco y tipo 6", BABACO, 0.30, VTIPO_6, 0.30, 2, true},
    };
    for (auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        apoyo_t *ap = apoyo(APO_VIGA, 4, 0);
        viga_t *v1 = viga((tipoViga_t)c.t1, 0.3, {apoyo(APO_NADA, 0, 0), ap}, c.c1);
        viga_t *v2 = viga((tipoViga_t)c.t2, 0.3, {ap, apoyo(APO_NADA, 4, 4)}, c.c2);
        // Both flags start true, so the expected false values must have been written by the call.
        BOOL hay = CIERTO, pasa = CIERTO;
        EXPECT_EQ(ap_viga_principal(ap, CIERTO, 255, &hay, &pasa), c.elegida == 1 ? v1 : v2);
        EXPECT_EQ(hay != FALSO, c.hay);
        EXPECT_FALSE(pasa);
        EXPECT_EQ(ap_elemento(ap), c.elegida == 1 ? v1 : v2);
        INVARIANTES_PLANTA(pl_);
    }
    // A beam that continues through the point, of types 7.
    apoyo_t *ap = apoyo(APO_VIGA, 4, 10);
    // Unlike the pairs above, this beam has a piece on each side of the support, which is what
    // pasa reports.
    viga_t *v = viga(VTIPO_7, 0.3, {apoyo(APO_NADA, 0, 10), ap, apoyo(APO_NADA, 8, 10)});
    viga(VTIPO_27, 0.3, {ap, apoyo(APO_NADA, 4, 14)});
    BOOL hay = FALSO, pasa = FALSO;
    EXPECT_EQ(ap_viga_principal(ap, CIERTO, 255, &hay, &pasa), v);
    EXPECT_TRUE(hay);
    EXPECT_TRUE(pasa);
    // With FALSO as second argument the same beam is chosen, but hay turns false: its claim to be
    // the main one here rests on what that argument enables.
    EXPECT_EQ(ap_viga_principal(ap, FALSO, 255, &hay, &pasa), v);
    EXPECT_FALSE(hay);
    // The VTIPO_27 beam was the last one added, so it is fetched from the end of the floor's list.
    EXPECT_EQ(ap_viga_de_tipo(ap, VTIPO_27), (viga_t *)l_dato(l_ultimo(pl_->vigas)));
    // Naming a type in the third argument makes the beam of that type win over the one that passes
    // through.
    EXPECT_EQ(ap_viga_principal(ap, CIERTO, VTIPO_27, &hay, &pasa), (viga_t *)l_dato(l_ultimo(pl_->vigas)));
}
