// Tests of beam pieces: panels and sides, the nearest piece, the registry
// of deleted pieces, and the tidying of a support after a piece left it.
#include <gtest/gtest.h>

#include "prueba_planta.h"

class Trozo : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        planta();
    }
    // Deletes a beam as the editors do: each piece leaves its panels and
    // the support at each end, which is tidied; then the beam goes.
    std::vector<viga_t *> borra_viga(viga_t *vi, lista_t *unir = NULL, BOOL borrarSuelto = FALSO)
    {
        std::vector<viga_t *> unidas;
        for (uint16_t i = 0; i < vi->num_trozos_viga; i++) {
            trozo_viga_t *t = vi->trozos_viga[i];
            for (panyo_t *pa : {t->panyo1, t->panyo2}) {
                if (pa == NULL) continue;
                lista_t *l = pa_lista_trozos_viga(pa);
                nodo_lista_t *n = l_buscar(l_condicion_igual, t, l);
                if (n != NULL) l_extraer(n, l);
                pa_asigna_trozos_viga(l, pa);
            }
            nodo_lista_t *n = l_buscar(l_condicion_igual, t, pl_->sinPanyo);
            if (n != NULL) l_extraer(n, pl_->sinPanyo);
            for (apoyo_t **extremo : {&t->apOrg, &t->apExt}) {
                apoyo_t *ap = *extremo;
                viga_t *u = trv_quita_de_apoyo(t, &ap, unir, NULL, NULL, borrarSuelto, pl_);
                if (u != NULL) unidas.push_back(u);
                *extremo = NULL;
                ultimo_ = ap;
            }
        }
        l_extraer(l_buscar(l_condicion_igual, vi, pl_->vigas), pl_->vigas);
        vi_libera(vi);
        return unidas;
    }
    apoyo_t *ultimo_ = NULL;   // the support variable after the last tidying
};

TEST_F(Trozo, PanyosYLados)
{
    viga_t *v = viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 4, 0)});
    trozo_viga_t *t = v->trozos_viga[0];
    panyo_t *izq = NULL, *der = NULL, *p1 = NULL, *p2 = NULL;
    EXPECT_EQ(trv_panyos(&p1, &p2, t), 0);
    trv_panyos_izq_der(&izq, &der, t, FALSO);
    EXPECT_EQ(izq, nullptr);
    EXPECT_EQ(der, nullptr);
    // The same panel on both sides: given twice, the sides not looked at.
    panyo_t *pa = panyo(PANYO_LOSA, {{t, LADO_TRV_NO_ASIGNADO}, {t, LADO_TRV_NO_ASIGNADO}});
    t->panyo2 = pa;
    nodo_lista_t *n = l_buscar(l_condicion_igual, t, pl_->sinPanyo);
    if (n != NULL) l_extraer(n, pl_->sinPanyo);
    EXPECT_EQ(trv_panyos(&p1, &p2, t), 2);
    EXPECT_EQ(p1, pa);
    EXPECT_EQ(p2, pa);
    trv_panyos_izq_der(&izq, &der, t, FALSO);
    EXPECT_EQ(izq, pa);
    EXPECT_EQ(der, pa);
    INVARIANTES_PLANTA(pl_);
    // A panel that is neither: no side, or a report when checked.
    panyo_t *otro = panyo(PANYO_HUECO, {});
    EXPECT_EQ(trv_lado_de_panyo(t, otro, FALSO), LADO_TRV_NO_ASIGNADO);
    auto cajas = prueba_informes([&] { trv_lado_de_panyo(t, otro, CIERTO); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("pa == trv->panyo2"));
    // Replacing a panel clears its side code.
    trv_asigna_lado_panyo(0, pa, LADO_TRV_IZQ, t);
    EXPECT_EQ(trv_lado_de_panyo(t, pa, CIERTO), LADO_TRV_IZQ);
    EXPECT_TRUE(trv_sustituye_panyo(pa, otro, t));
    EXPECT_EQ(t->panyo1, otro);
    EXPECT_EQ(t->lados[0], LADO_TRV_NO_ASIGNADO);
    t->panyo1 = pa;
    cajas = prueba_informes([&] { trv_asigna_lado_panyo(1, otro, LADO_TRV_DER, t); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("trv->panyo2 == pa"));
}

TEST_F(Trozo, LadosSinAsignarSeCalculanAlForzar)
{
    // Square panel above the beam 0-4 (four beams, the panel on the inner
    // side of each): the bottom beam's left side.
    apoyo_t *a = apoyo(APO_VIGA, 0, 0), *b = apoyo(APO_VIGA, 4, 0), *c = apoyo(APO_VIGA, 4, 4),
            *d = apoyo(APO_VIGA, 0, 4);
    viga_t *v1 = viga(VPLANA, 0.3, {a, b}), *v2 = viga(VPLANA, 0.3, {b, c}), *v3 = viga(VPLANA, 0.3, {c, d}),
           *v4 = viga(VPLANA, 0.3, {d, a});
    trozo_viga_t *t = v1->trozos_viga[0];
    panyo_t *dentro = panyo(PANYO_LOSA, {{t, 0}, {v2->trozos_viga[0], 0}, {v3->trozos_viga[0], 0},
                                         {v4->trozos_viga[0], 0}});
    panyo_t *fuera = panyo(PANYO_HUECO, {{t, LADO_TRV_DER}});
    (void)fuera;
    panyo_t *izq = NULL, *der = NULL;
    trv_panyos_izq_der(&izq, &der, t, CIERTO);
    EXPECT_EQ(izq, dentro);
    EXPECT_EQ(t->lados[0], LADO_TRV_IZQ);
    EXPECT_EQ(v3->trozos_viga[0]->lados[0], LADO_TRV_IZQ);   // c -> d runs right to left: the panel on its left
    INVARIANTES_PLANTA(pl_);
}

TEST_F(Trozo, SustituyeApoyoPruebaPrimeroElExtremo)
{
    bigpilar_t *c = pilar(0, 0);
    viga_t *v = viga(VTIPO_6, 0.0, {c, c});   // both ends on one column
    trozo_viga_t *t = v->trozos_viga[0];
    apoyo_t *org = t->apOrg, *ext = t->apExt;
    apoyo_t *nuevo = ap_crea(APO_PILAR, p_crea(0, 0), c);
    EXPECT_TRUE(trv_sustituye_apoyo(org, nuevo, t));
    EXPECT_EQ(t->apExt, nuevo);
    EXPECT_EQ(t->apOrg, org);
    ap_libera(ext);
    INVARIANTES_PLANTA(pl_);
}

TEST_F(Trozo, MasCercano)
{
    viga_t *v1 = viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 4, 0)});
    viga_t *v2 = viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 2), apoyo(APO_NADA, 4, 2)});
    viga_t *v3 = viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 1), apoyo(APO_NADA, 4, 1)});
    lista_t *l = vi_trozos_de_vigas(pl_->vigas);
    trozo_viga_t *arr[3] = {v1->trozos_viga[0], v2->trozos_viga[0], v3->trozos_viga[0]};
    struct {
        double x, y;
        trozo_viga_t *esperado;
        uint8_t pos;
    } casos[] = {
        {2, 0.5, arr[0], 0},    // tie between v1 and v3: the first
        {2, 1.5, arr[1], 1},    // tie between v2 and v3: v2 comes first
        {2, 1.0, arr[2], 2},    // on v3
        {-3, 2.1, arr[1], 1},   // beyond the ends: to the nearer end
    };
    for (auto &c : casos) {
        punto_t p{c.x, c.y};
        EXPECT_EQ(trv_mas_cercano(&p, l), c.esperado) << c.x << "," << c.y;
        uint8_t i = 99;
        EXPECT_EQ(trv_mas_cercano_array(&p, arr, 3, &i), c.esperado);
        EXPECT_EQ(i, c.pos);
    }
    punto_t p{2, 1};
    uint8_t i = 99;
    EXPECT_EQ(trv_mas_cercano_array(&p, arr + 1, 1, &i), arr[1]);
    EXPECT_EQ(i, 99);   // one piece: returned at once, i untouched
    lista_t *vacia = l_crear();
    EXPECT_EQ(trv_mas_cercano(&p, vacia), nullptr);
    l_destruir(vacia);
    l_destruir(l);
}

/* ---------------------------------------------------------------- the registry */

TEST_F(Trozo, RegistroGuardaLosTrozosHastaCerrar)
{
    array_t *a_borrar = arr_CrearPunteros();
    trv_registro_borrados(CIERTO, a_borrar);
    trozo_viga_t *t = trv_crea(NULL, NULL, NULL, 0, NULL, 0, NULL);
    EXPECT_FALSE(trv_en_registro_a_borrar(t));
    arr_AnyadirPuntero(a_borrar, t);
    EXPECT_TRUE(trv_en_registro_a_borrar(t));
    arr_BorrarPuntero(a_borrar, 0);
    trv_libera(t);
    EXPECT_TRUE(trv_trozo_esta_registrado_como_borrado(t));   // kept, still readable
    EXPECT_EQ(t->viga, nullptr);
    trv_registro_borrados(FALSO, a_borrar);                    // frees it
    EXPECT_FALSE(trv_registro_abierto());
    arr_DestruirSiExiste(a_borrar);
}

TEST_F(Trozo, RegistroNoLiberaDosVecesNiPierde)
{
    array_t *a_borrar = arr_CrearPunteros();
    trv_registro_borrados(CIERTO, a_borrar);
    trozo_viga_t *t = trv_crea(NULL, NULL, NULL, 0, NULL, 0, NULL);
    trozo_viga_t *u = trv_crea(NULL, NULL, NULL, 0, NULL, 0, NULL);
    trv_libera(t);
    auto cajas = prueba_informes([&] { trv_libera(t); });   // twice: reported, kept once
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("!trv_trozo_esta_registrado_como_borrado(trv)"));
    arr_AnyadirPuntero(a_borrar, u);
    arr_AnyadirPuntero(a_borrar, t);
    cajas = prueba_informes([&] { trv_registro_borrados(FALSO, a_borrar); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("arr_GetNumElementos(s_registro_array_trozos_viga_a_borrar) == 0 && "
                                  "s_registro_array_trozos_viga_a_borrar == registro_array_trozos_viga_a_borrar"));
    EXPECT_FALSE(trv_registro_abierto());
    // t was freed once by the close; u, never freed, is still the caller's.
    trv_libera(u);
    arr_DestruirSiExiste(a_borrar);
    cajas = prueba_informes([&] { trv_registro_borrados(FALSO, NULL); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("s_registroTrozosBorrados != NULL"));
    trv_registro_borrados(CIERTO, NULL);
    cajas = prueba_informes([&] { trv_registro_borrados(CIERTO, NULL); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("s_registroTrozosBorrados == NULL"));
    trv_registro_borrados(FALSO, NULL);
}

/* ---------------------------------------------------------------- tidying a support */

// Every case deletes one beam of a small floor and looks at the support
// where it met the rest; the invariant check runs after each.
TEST_F(Trozo, ApoyoTrasQuitarUnTrozo)
{
    enum Resultado { FUSIONA, QUEDA, UNE, LIBRE, BORRA_SUELTO, DESPLAZADO, BASE_TOMA_PUNTO };
    struct caso {
        const char *nombre;
        Resultado r;
    } casos[] = {
        {"tres trozos de dos vigas: la que pasa se funde", FUSIONA},
        {"tres trozos de tres vigas: queda el apoyo", QUEDA},
        {"tres trozos de tres vigas con union pedida", UNE},
        {"dos trozos: extremo libre", LIBRE},
        {"dos trozos con borrarSuelto", BORRA_SUELTO},
        {"el desplazado del trozo quitado deja su base", DESPLAZADO},
        {"la base toma el punto de su desplazado", BASE_TOMA_PUNTO},
    };
    for (auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        planta_uni_t *pl = planta();
        apoyo_t *p = apoyo(APO_NADA, 0, 0), *ap = apoyo(APO_VIGA, 4, 0), *q = apoyo(APO_NADA, 8, 0);
        switch (c.r) {
        case FUSIONA: {
            viga_t *a = viga(VPLANA, 0.3, {p, ap, q});
            viga_t *b = viga(VPLANA, 0.3, {ap, apoyo(APO_NADA, 4, 4)});
            // The first piece at the crossing survives: a's second piece
            // (a beam's later piece goes to the front of the list), which
            // has no panel and takes the first piece's.
            panyo_t *w = panyo(PANYO_LOSA, {{a->trozos_viga[0], LADO_TRV_DER}});
            trozo_viga_t *t1 = a->trozos_viga[1];
            borra_viga(b);
            EXPECT_EQ(ultimo_, nullptr);
            ASSERT_EQ(a->num_trozos_viga, 1);
            EXPECT_EQ(a->trozos_viga[0], t1);
            EXPECT_EQ(t1->apOrg, p);
            EXPECT_EQ(t1->apExt, q);
            EXPECT_EQ(t1->panyo1, w);
            ASSERT_EQ(w->num_trozos_viga, 1);
            EXPECT_EQ(w->trozos_viga[0], t1);
            EXPECT_EQ(l_cabeza(ap_trozos(p)), t1);
            EXPECT_EQ(l_cabeza(ap_trozos(q)), t1);
            break;
        }
        case QUEDA:
        case UNE: {
            viga_t *a = viga(VPLANA, 0.3, {p, ap});
            viga_t *b = viga(VPLANA, 0.3, {ap, q});
            viga_t *d = viga(VPLANA, 0.3, {ap, apoyo(APO_NADA, 4, 4)});
            auto unidas = borra_viga(d, c.r == UNE ? pl->vigas : NULL);
            EXPECT_EQ(ultimo_, nullptr);   // the far end of d went
            if (c.r == UNE) {
                // a and b become one beam from p to q; the support went.
                ASSERT_EQ(unidas.size(), 1u);
                viga_t *u = unidas[0];
                EXPECT_TRUE(u == a || u == b);
                EXPECT_EQ(l_longitud(pl->vigas), 1);
                EXPECT_EQ(l_cabeza(pl->vigas), u);
                ASSERT_EQ(u->num_trozos_viga, 1);
                EXPECT_EQ(u->trozos_viga[0]->apOrg, p);
                EXPECT_EQ(u->trozos_viga[0]->apExt, q);
            } else {
                EXPECT_EQ(ap_num_trozos(ap), 2);
                EXPECT_EQ(ap_super_tipo(ap), APO_VIGA);
                EXPECT_EQ(l_longitud(pl->vigas), 2);
                (void)a;
                (void)b;
            }
            break;
        }
        case LIBRE: {
            viga_t *a = viga(VPLANA, 0.3, {p, ap});
            viga_t *b = viga(VPLANA, 0.3, {ap, q});
            borra_viga(b);
            EXPECT_EQ(ap_super_tipo(ap), APO_NADA);
            EXPECT_EQ(a->trozos_viga[0]->apExt, ap);
            break;
        }
        case BORRA_SUELTO: {
            viga_t *a = viga(VPLANA, 0.3, {p, ap});
            viga_t *b = viga(VPLANA, 0.3, {ap, q});
            borra_viga(b, NULL, CIERTO);
            EXPECT_EQ(a->num_trozos_viga, 0);   // its piece went with the support
            EXPECT_EQ(a->trozos_viga, nullptr);
            EXPECT_TRUE(l_vacia(ap_trozos(p)));
            l_extraer(l_buscar(l_condicion_igual, a, pl->vigas), pl->vigas);
            vi_libera(a);
            ap_libera(p);
            break;
        }
        case DESPLAZADO: {
            viga_t *a = viga(VPLANA, 0.3, {p, ap, q});
            viga_t *b = viga(VPLANA, 0.3, {ap, apoyo(APO_NADA, 4, 4)});
            viga_t *d = viga(VPLANA, 0.3, {ap, apoyo(APO_NADA, 4, -4)});
            desplaza(d->trozos_viga[0], 0, 4, -0.2);
            INVARIANTES_PLANTA(pl);
            trozo_viga_t *t = d->trozos_viga[0];
            apoyo_t *var = t->apOrg;
            nodo_lista_t *n = l_buscar(l_condicion_igual, t, pl->sinPanyo);
            l_extraer(n, pl->sinPanyo);
            trv_quita_de_apoyo(t, &var, NULL, NULL, NULL, FALSO, pl);
            EXPECT_EQ(var, ap);                        // its base
            EXPECT_EQ(ap_super_tipo(ap), APO_VIGA);    // no displaced end left
            EXPECT_EQ(ap_num_trozos(ap), 3);
            t->apOrg = NULL;
            var = t->apExt;
            trv_quita_de_apoyo(t, &var, NULL, NULL, NULL, FALSO, pl);
            l_extraer(l_buscar(l_condicion_igual, d, pl->vigas), pl->vigas);
            vi_libera(d);
            (void)a;
            (void)b;
            break;
        }
        case BASE_TOMA_PUNTO: {
            viga_t *a = viga(VPLANA, 0.3, {p, ap});
            viga_t *b = viga(VPLANA, 0.3, {ap, q});
            apoyo_t *d = desplaza(b->trozos_viga[0], 0, 4.1, 0.3);
            (void)d;
            INVARIANTES_PLANTA(pl);
            borra_viga(a);
            EXPECT_EQ(b->trozos_viga[0]->apOrg, ap);   // the base took the end back
            EXPECT_DOUBLE_EQ(ap->punto.x, 4.1);
            EXPECT_DOUBLE_EQ(ap->punto.y, 0.3);
            EXPECT_EQ(ap_super_tipo(ap), APO_NADA);
            break;
        }
        }
        INVARIANTES_PLANTA(pl);
        prueba_libera_lista_trozos_panyo();
    }
}

// Every accessor given no record reports it and answers nothing.
TEST_F(Trozo, AccesoresConRegistroNulo)
{
    auto cajas = prueba_informes([] {
        EXPECT_EQ(trv_origen(NULL), nullptr);
        EXPECT_EQ(trv_viga(NULL), nullptr);
        EXPECT_EQ(trv_panyos(NULL, NULL, NULL), 0);
        EXPECT_FALSE(trv_sustituye_apoyo(NULL, NULL, NULL));
        EXPECT_EQ(ap_tipo(NULL), 0);
        EXPECT_EQ(ap_trozos(NULL), nullptr);
        EXPECT_EQ(ap_referencia(NULL), nullptr);
        EXPECT_FALSE(ap_igual_apoyo(NULL, NULL));
        EXPECT_EQ(vi_num_trozos_viga(NULL), 0);
        EXPECT_EQ(vi_ancho(NULL), 0.0);
        vi_libera(NULL);
        ap_libera(NULL);
    }, 40);
    EXPECT_GE(cajas.size(), 12u);
    EXPECT_THAT(cajas[0], Informe("trv"));
    EXPECT_THAT(cajas[4], Informe("ap"));
}
