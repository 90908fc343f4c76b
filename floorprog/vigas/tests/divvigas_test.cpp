// Tests of dividing beams where the slabs beside them change level.
#include "divvigas.h"
#include "prueba_vigas.h"
#include "vigcota.h"
#include "vigmuro.h"

// Both helpers work on the inherited plan pl_: viga_x adds one beam to it, and piezas reads back
// how the beams there are split.
class Division : public PruebaVigas {
protected:
    // A beam along x through the given abscissae; panels of the given depths
    // on the left of each piece (0: none).
    viga_t *viga_x(tipoViga_t tipo, std::vector<double> xs, std::vector<double> cantos, double ancho = 0.30)
    {
        // Needs at least two abscissae. The outer supports are free ends and the inner ones beam
        // supports, so {0, 2, 4} gives a beam of two pieces meeting at x = 2.
        std::vector<apoyo_t *> aps;
        for (size_t i = 0; i < xs.size(); i++)
            aps.push_back(apoyo(i == 0 || i + 1 == xs.size() ? APO_NADA : APO_VIGA, xs[i], 0));
        viga_t *v = NULL;
        if (tipo == VMURO_OBRA) {
            datosSeccionViga s;
            vsec_inicia_muro(&s, 1);
            s.ancho = ancho;
            v = viga(s, {aps[0], aps[1]});
        } else {
            v = viga(tipo, ancho, {aps[0], aps[1]});
        }
        // The other pieces, one by one.
        for (size_t i = 2; i < aps.size(); i++) {
            // The beam starts with its first piece only. Each further piece is entered at both its
            // supports and in sinPanyo before the beam takes it, so the plan's cross references
            // agree when the panels are made.
            trozo_viga_t *t = trv_crea(aps[i - 1], aps[i], NULL, 0, NULL, 0, v);
            ap_anade_trozo(t, aps[i - 1]);
            ap_anade_trozo(t, aps[i]);
            l_insertar_cola(t, pl_->sinPanyo);
            // The array is rebuilt one longer with the old pieces first, so trozos_viga stays in
            // order along x and index i matches cantos[i].
            trozo_viga_t **a = (trozo_viga_t **)mem_malloc((v->num_trozos_viga + 1) * sizeof(trozo_viga_t *));
            for (uint16_t k = 0; k < v->num_trozos_viga; k++) a[k] = v->trozos_viga[k];
            a[v->num_trozos_viga] = t;
            vi_asigna_trozos_viga(a, (uint16_t)(v->num_trozos_viga + 1), v);
        }
        for (size_t i = 0; i < cantos.size(); i++)
            if (cantos[i] > 0) panyo(PANYO_LOSA, {{v->trozos_viga[i], LADO_TRV_IZQ}}, cantos[i]);
        return v;
    }
    std::vector<int> piezas() const
    {
        // One entry per beam in list order: {1, 1, 1} is three beams of one piece, {3} a single
        // undivided beam.
        std::vector<int> r;
        for (nodo_lista_t *n = l_primero(pl_->vigas); n != NULL; n = l_siguiente(n, pl_->vigas))
            r.push_back(((viga_t *)l_dato(n))->num_trozos_viga);
        return r;
    }
};

TEST_F(Division, PorCambiosDeNivel)
{
    struct caso_t {
        const char *nombre;
        tipoViga_t tipo;
        std::vector<double> xs, cantos;
        bool muros;   // the wall-test switch set
        bool dividida;
        std::vector<int> piezas;
    } casos[] = {
        {"losa central mas gruesa", VPLANA, {0, 2, 4, 6}, {0.30, 0.40, 0.30}, false, true, {1, 1, 1}},
        {"trozo de 0.08 entre dos cambios", VPLANA, {0, 2, 2.08, 4}, {0.30, 0.40, 0.30}, false, false, {3}},
        {"una sola pieza", VPLANA, {0, 6}, {0.40}, false, false, {1}},
        {"niveles iguales", VPLANA, {0, 2, 4}, {0.30, 0.30}, false, false, {2}},
        {"con el test de muros, viga normal", VPLANA, {0, 2, 4, 6}, {0.30, 0.40, 0.30}, true, false, {3}},
        {"con el test de muros, la losa del muro acaba", VMURO_OBRA, {0, 2, 4}, {0.30, 0}, true, true, {1, 1}},
    };
    for (const caso_t &c : casos) {
        viga_t *v = viga_x(c.tipo, c.xs, c.cantos);
        // The switch outlives the call, so it is set only around the division and cleared before
        // the next case.
        if (c.muros) dvv_pon_pasando_test_muros(1);
        lista_t *nuevas = l_crear();
        const BOOL r = dvv_divide_viga(v, pl_->vigas, pl_, nuevas, FALSO, FALSO);
        if (c.muros) dvv_pon_pasando_test_muros(0);
        EXPECT_EQ(r != FALSO, c.dividida) << c.nombre;
        EXPECT_EQ(piezas(), c.piezas) << c.nombre;
        // Each cut adds one beam: three resulting beams mean two in nuevas, an undivided one
        // leaves it empty.
        EXPECT_EQ(l_longitud(nuevas), (int32_t)c.piezas.size() - 1) << c.nombre;
        INVARIANTES_PLANTA(pl_);
        invariantes();
        // Only the list goes here; the new beams are also in pl_->vigas, where piezas counted
        // them.
        l_destruir(nuevas);
        // The cases share pl_, so its lists are emptied and made anew; otherwise piezas would
        // count the beams of earlier cases.
        pl_libera_vigas(pl_);
        pl_->vigas = l_crear();
        l_destruir_con_datos((l_destructor_t)pa_libera, pl_->panyos);
        pl_->panyos = l_crear();
        l_destruir(pl_->sinPanyo);
        pl_->sinPanyo = l_crear();
    }
}

TEST_F(Division, SepararTomaLosTrozosSiguientesYElContornoFinal)
{
    viga_t *v = viga_x(VPLANA, {0, 2, 4}, {0, 0});
    // Both end outlines must exist before the split, to show that the final one passes to the new
    // beam.
    encuentro(origen(v));
    encuentro(extremo(v));
    trozo_viga_t *t0 = v->trozos_viga[0], *t1 = v->trozos_viga[1];
    viga_t *n = dvv_separa_viga(t0, v);
    ASSERT_NE(n, nullptr);
    // The test adds the returned beam to the plan itself, whereas dvv_divide_viga is handed the
    // list.
    l_insertar_cola(n, pl_->vigas);
    EXPECT_EQ(v->num_trozos_viga, 1);
    EXPECT_EQ(n->num_trozos_viga, 1);
    EXPECT_EQ(n->trozos_viga[0], t1);
    EXPECT_EQ(t1->viga, n);
    EXPECT_EQ(v->puntos_ext, nullptr);
    espera_extremo(n, false, {{4, 0.15}, {4, -0.15}}, {{0, 1}});
    // A piece of another beam: reported, nothing changes.
    std::vector<std::string> cajas = prueba_informes([&] { EXPECT_EQ(dvv_separa_viga(t1, v), nullptr); });
    EXPECT_FALSE(cajas.empty());
    EXPECT_EQ(v->num_trozos_viga, 1);
    EXPECT_EQ(n->num_trozos_viga, 1);
    INVARIANTES_PLANTA(pl_);
}
