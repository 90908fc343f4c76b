// Tests of separating beams that pass through beam supports they do not
// carry.
#include "rv.h"

#include "escalas.h"
#include "prueba_pantalla_planta.h"
#include "prueba_vigas.h"
#include "vplpanta.h"

class Separacion : public PruebaVigas {
protected:
    void TearDown() override
    {
        unsetenv("SEPARAVIGAS");
        rv_lee_entorno();
        PruebaVigas::TearDown();
    }
    // A deep beam across x = x0 through ap, the main beam of ap by depth;
    // a beam whose pieces come first at ap and passes through it is the
    // main beam when a passing beam is preferred.
    void cruce(apoyo_t *ap)
    {
        viga(VT_CANTOF, 0.40, {apoyo(APO_NADA, ap->punto.x, -3), ap, apoyo(APO_NADA, ap->punto.x, 3)}, 0.70);
    }
    void contornos()
    {
        lista_t *apoyos = l_crear();
        for (nodo_lista_t *n = l_primero(pl_->vigas); n != NULL; n = l_siguiente(n, pl_->vigas)) {
            viga_t *v = (viga_t *)l_dato(n);
            for (uint16_t i = 0; i < v->num_trozos_viga; i++)
                for (apoyo_t *a : {v->trozos_viga[i]->apOrg, v->trozos_viga[i]->apExt}) l_insertar_unico(a, apoyos);
        }
        for (nodo_lista_t *n = l_primero(apoyos); n != NULL; n = l_siguiente(n, apoyos))
            enc_calcula_encuentro((apoyo_t *)l_dato(n), NULL, 2, pl_->vigas, 0, pl_);
        l_destruir(apoyos);
    }
};

TEST_F(Separacion, SoloPasaLaVigaPrincipal)
{
    apoyo_t *ap = apoyo(APO_VIGA, 2, 0);
    cruce(ap);
    viga(VPLANA, 0.30, {apoyo(APO_NADA, 0, 0), ap});
    contornos();
    m_vigas_separadas = 0;
    EXPECT_EQ(rv_separa_vigas_en_apoyo(ap, pl_->vigas, 0, FALSO, pl_), 0);
    EXPECT_EQ(l_longitud(pl_->vigas), 2);
    EXPECT_EQ(m_vigas_separadas, 0);
}

TEST_F(Separacion, VigaQuePasaPorDosApoyosDeOtrasVigas)
{
    // P passes through a1 and a2, each carried by a deep beam.  The supports
    // are collected first: at a1 P is split; at a2 the new beam R would be
    // split too, but its origin a1 is now an encounter that is not aligned
    // (P ends, R starts, the carrier passes), so R stays whole.
    apoyo_t *a1 = apoyo(APO_VIGA, 2, 0), *a2 = apoyo(APO_VIGA, 4, 0);
    viga_t *p = viga(VPLANA, 0.30, {apoyo(APO_NADA, 0, 0), a1, a2, apoyo(APO_NADA, 6, 0)});
    cruce(a1);
    cruce(a2);
    contornos();
    m_vigas_separadas = 0;
    EXPECT_EQ(rv_separa_viga(p, pl_->vigas, 0, pl_), 1);
    ASSERT_EQ(l_longitud(pl_->vigas), 4);
    EXPECT_EQ(p->num_trozos_viga, 1);
    viga_t *r = (viga_t *)l_cola(pl_->vigas);
    EXPECT_EQ(r->num_trozos_viga, 2);
    EXPECT_TRUE(ap_igual_apoyo(vi_apoyo_extremo(p), a1));
    EXPECT_TRUE(ap_igual_apoyo(vi_apoyo_origen(r), a1));
    EXPECT_EQ(m_vigas_separadas, 1);
    EXPECT_EQ(pl_hayCambios(pl_), 1);
    INVARIANTES_PLANTA(pl_);
    invariantes();
    // P and R now end at the carrier's faces x = 1.8 and x = 2.2.
    ASSERT_GE(p->num_puntos_ext, 2);
    ASSERT_GE(r->num_puntos_org, 2);
    EXPECT_NEAR(p->puntos_ext[0].x, 1.8, 1e-6);
    EXPECT_NEAR(r->puntos_org[0].x, 2.2, 1e-6);
}

// With the draw flag the beams at the separated support are drawn on the
// screen (erased, then drawn again with their new outlines); without it the
// screen is left alone.
TEST_F(Separacion, ElIndicadorDeDibujoDibujaLasVigasDelApoyo)
{
    for (int16_t dibujar : {0, 1}) {
        SCOPED_TRACE(dibujar);
        TearDown();
        SetUp();
        pantalla_planta_t pantalla;
        pantalla_planta_abre(&pantalla);
        punto_t o = {-1.0, -4.0}, e = {7.0, 4.0};
        esc_CambiaVentanaPantalla(&o, &e);
        vplpanta_cambia_ventana_pant(vplan_salida_actual(), 1);
        apoyo_t *a1 = apoyo(APO_VIGA, 2, 0);
        viga_t *p = viga(VPLANA, 0.30, {apoyo(APO_NADA, 0, 0), a1, apoyo(APO_NADA, 4, 0)});
        cruce(a1);
        contornos();
        pantalla_planta_blanco();
        EXPECT_EQ(rv_separa_viga(p, pl_->vigas, dibujar, pl_), 1);
        EXPECT_EQ(l_longitud(pl_->vigas), 3);
        const int tinta = pantalla_planta_tinta(0.5, -1.0, 3.5, 1.0);
        if (dibujar) EXPECT_GT(tinta, 0);
        else EXPECT_EQ(tinta, 0);
        pantalla_planta_cierra(&pantalla);
    }
}

TEST_F(Separacion, NoSeSeparaSiElEncuentroNoEstaAlineadoOConSEPARAVIGAS)
{
    for (int caso = 0; caso < 2; caso++) {
        apoyo_t *a1 = apoyo(APO_VIGA, 2, 0);
        viga_t *p = viga(VPLANA, 0.30, {apoyo(APO_NADA, 0, 0), a1, apoyo(APO_NADA, 4, 0)});
        cruce(a1);
        if (caso == 0) {
            // Another beam leaves P's origin at an angle.
            viga(VPLANA, 0.30, {origen(p), apoyo(APO_NADA, -3, 3)});
        } else {
            setenv("SEPARAVIGAS", "1", 1);
            rv_lee_entorno();
        }
        contornos();
        EXPECT_EQ(rv_separa_viga(p, pl_->vigas, 0, pl_), 0) << caso;
        EXPECT_EQ(p->num_trozos_viga, 2) << caso;
        pl_libera_vigas(pl_);
        pl_->vigas = l_crear();
        l_destruir(pl_->sinPanyo);
        pl_->sinPanyo = l_crear();
    }
}
