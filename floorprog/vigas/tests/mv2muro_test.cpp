// Tests of a wall support followed into another wall's groups, on the test
// job (groups 0 to 2, see prueba_trabex.h): the wall L (1, 1)-(1, 4) over
// every group and the wall T (1, 4)-(2.5, 4) over groups 1 and 2 only,
// entered onto L's end.  Offsetting T moves the support the two share, so
// L lengthens or shortens in groups 1 and 2 and must do the same in group
// 0, where T does not exist.
#include "mv2muro.h"

#include <cmath>

#include "apoyo.h"
#include "mv2des.h"
#include "prueba_obra_vigas.h"
#include "trozovig.h"
#include "viga.h"
#include "vigmuro.h"

namespace {

class SeguirMuro : public ObraVigas {
protected:
    void SetUp() override
    {
        ObraVigas::SetUp();
        mv2des_reinicia();
        ev_reinicia();
        idL_ = muro();
        idT_ = entra_muro(1, 2, {1, 4}, {2.5, 4});
        ASSERT_NE(ope_cambia_grupo(1, ope_GrupoActual, FALSO, 0), nullptr);
        ASSERT_EQ(extremo(0, idL_), 4.0);
        ASSERT_EQ(extremo(1, idL_), 4.0);
        ASSERT_EQ(extremo(2, idT_), 4.0);
    }
    void TearDown() override
    {
        mv2des_reinicia();
        ev_reinicia();
        ObraVigas::TearDown();
    }
    // A job wall over groups gpi..gpf from p1 to p2, entered from gpi; its
    // identifier.
    static uint16_t entra_muro(uint16_t gpi, uint16_t gpf, punto_t p1, punto_t p2)
    {
        const uint32_t n = arr_GetNumElementos(obra_muros(&vdefObra));
        muro_t *m = mur_crea_defecto(gpi, gpf, &vdefObra);
        BOOL pedir = FALSO;
        planta_uni_t *pl = ope_activa_grupo(gpi, 0, FALSO);
        EXPECT_TRUE(ev_entra_muro_en_grupos(&p1, &p2, m, &pl, FALSO, gpi, &pedir));
        mur_libera(m, &vdefObra);
        EXPECT_EQ(arr_GetNumElementos(obra_muros(&vdefObra)), n + 1);
        return mur_id(mur_muro(obra_muros(&vdefObra), n));
    }
    // The highest y of the wall's beams on the floor of group g (NAN: none).
    static double extremo(uint16_t g, uint16_t id)
    {
        planta_uni_t *pl = ple_grupo_numero(g);
        double y = NAN;
        for (nodo_lista_t *m = l_primero(pl_vigas(pl)); m != NULL; m = l_siguiente(m, pl_vigas(pl))) {
            viga_t *vi = (viga_t *)l_dato(m);
            if (vi_tipo(vi) != VMURO_OBRA || vi_id_muro(vi) != id) continue;
            for (const punto_t *p : {vi_punto_origen(vi), vi_punto_extremo(vi)})
                if (std::isnan(y) || p->y > y) y = p->y;
        }
        return y;
    }
    // T offset by d (up when d > 0) by a click of the offset command.
    static BOOL desplaza_t(double d)
    {
        mv_pon_distancia_desplazamiento(std::fabs(d));
        const punto_t p{1.75, d > 0 ? 4.4 : 3.6};
        planta_uni_t *pl = ope_GrupoActual;
        const BOOL r = mv_pulsa_desplazar(&p, &pl);
        EXPECT_EQ(pl, ope_GrupoActual);
        return r;
    }
    // L's top and T's line in every group.
    void en(double y)
    {
        for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) {
            EXPECT_NEAR(extremo(g, idL_), y, 1e-9) << "grupo " << g;
            if (g > 0) {
                EXPECT_NEAR(extremo(g, idT_), y, 1e-9) << "grupo " << g;
            }
        }
    }
    uint16_t idL_ = 0, idT_ = 0;
    friend struct ObraVigasAcceso;
};

// The fixture's entries for the case table.
struct ObraVigasAcceso {
    static void entra(double x1, double y1, double x2, double y2) { SeguirMuro::entra_viga(x1, y1, x2, y2); }
};

TEST_F(SeguirMuro, ElOtroMuroSeAlargaEnSusGruposFueraDelRangoYSeDeshaceDeUnaVez)
{
    unre_vacia_pila();
    std::string cajas;
    cajas = mensajes([&] { EXPECT_TRUE(desplaza_t(0.05)); });
    EXPECT_EQ(cajas, "");
    EXPECT_EQ(ope_nGrupoActual, 1);
    en(4.05);
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++)
        EXPECT_EQ(prueba_invariantes_planta(ple_grupo_numero(g)), "") << "grupo " << g;
    EXPECT_EQ(unre_pila()->ultimo_texto, nullptr) << "the step is left open";
    ASSERT_TRUE(unre_posible_UNDO());
    EXPECT_STREQ(unre_texto_UNDO(), "Desplazar muro");
    unre_deshacer();
    en(4.0);
    EXPECT_FALSE(unre_posible_UNDO());
    ASSERT_TRUE(unre_posible_REDO());
    unre_rehacer();
    en(4.05);
}

// In group 0 two beams meet at L's end, from (0.4, 4) and from (2.5, 4).
// Followed 0.2 up, they keep their ends: displaced supports at (1, 4) of
// the support that moved.  Undo gives them back their plain support.
TEST_F(SeguirMuro, LasVigasQueAcabanEnElApoyoSeguidoQuedanEnSuSitio)
{
    procgr_pon_pasando_test(CIERTO);   // group 0 changes unsaved
    ASSERT_NE(ope_activa_grupo(0, 0, FALSO), nullptr);
    entra_viga(0.4, 4.0, 2.5, 4.0);
    // The ends of the two beams at (1, 4).
    auto extremos = [] {
        viga_t *a = viga_en(0.7, 4.0), *b = viga_en(2.0, 4.0);
        EXPECT_TRUE(a != NULL && b != NULL && a != b);
        return std::vector<apoyo_t *>{vi_apoyo_extremo(a), vi_apoyo_origen(b)};
    };
    for (apoyo_t *a : extremos()) ASSERT_EQ(ap_super_tipo(a), APO_VIGA);
    ASSERT_NE(ope_activa_grupo(1, 0, FALSO), nullptr);
    unre_vacia_pila();
    const std::string cajas = mensajes([&] { EXPECT_TRUE(desplaza_t(0.2)); });
    EXPECT_EQ(cajas, "");
    en(4.2);
    ASSERT_NE(ope_activa_grupo(0, 0, FALSO), nullptr);
    const std::vector<apoyo_t *> d = extremos();
    for (apoyo_t *a : d) {
        ASSERT_EQ(ap_super_tipo(a), APO_VIGA_D2);
        EXPECT_NEAR(ap_punto(a)->x, 1.0, 1e-9);
        EXPECT_NEAR(ap_punto(a)->y, 4.0, 1e-9);
        EXPECT_EQ(ap_super_tipo(ap_apoyo(a)), APO_VIGA_D1);
        EXPECT_NEAR(ap_punto(ap_apoyo(a))->y, 4.2, 1e-9);
    }
    EXPECT_EQ(ap_apoyo(d[0]), ap_apoyo(d[1]));
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    ASSERT_NE(ope_activa_grupo(1, 0, FALSO), nullptr);
    unre_deshacer();
    en(4.0);
    ASSERT_NE(ope_activa_grupo(0, 0, FALSO), nullptr);
    const std::vector<apoyo_t *> e = extremos();
    EXPECT_EQ(ap_super_tipo(e[0]), APO_VIGA);
    EXPECT_EQ(e[0], e[1]);
    ASSERT_NE(ope_activa_grupo(1, 0, FALSO), nullptr);
    unre_rehacer();
    en(4.2);
}

// Each refusal in group 0 is a box naming the support and the group; every
// group, the walls and the undo stack are left as they were.  On group 0:
// a beam on L's line from y = 4.3, a beam ending on L at y = 3.7.
struct Rechazo {
    const char *que;
    void (*prepara)(void);   // on group 0
    double d;                // T's offset
    const char *caja;
};

class SeguirMuroRechazo : public SeguirMuro, public ::testing::WithParamInterface<Rechazo> {};

TEST_P(SeguirMuroRechazo, DejaTodosLosGruposComoEstaban)
{
    const Rechazo &c = GetParam();
    // The foundation floor would not pass the check of a save with the
    // obstacles put on it: the groups change unsaved, as in a test pass.
    procgr_pon_pasando_test(CIERTO);
    ASSERT_NE(ope_activa_grupo(0, 0, FALSO), nullptr);
    const int32_t n = l_longitud(pl_vigas(ope_GrupoActual));
    c.prepara();
    ASSERT_EQ(l_longitud(pl_vigas(ope_GrupoActual)), n + 1);
    ASSERT_NE(ope_activa_grupo(1, 0, FALSO), nullptr);
    unre_vacia_pila();
    std::vector<std::vector<uint8_t>> antes;
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) antes.push_back(prueba_bytes_planta(ple_grupo_numero(g)));
    const muro_t t = *mur_busca_muro(idT_, obra_muros(&vdefObra));
    const std::string cajas = mensajes([&] { EXPECT_FALSE(desplaza_t(c.d)); });
    EXPECT_NE(cajas.find(c.caja), std::string::npos) << cajas;
    EXPECT_NE(cajas.find("grupo 0"), std::string::npos) << cajas;
    EXPECT_EQ(ope_nGrupoActual, 1);
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++)
        EXPECT_EQ(prueba_bytes_planta(ple_grupo_numero(g)), antes[g]) << "grupo " << g;
    en(4.0);
    const muro_t *ahora = mur_busca_muro(idT_, obra_muros(&vdefObra));
    EXPECT_TRUE(p_igual(&ahora->org, &t.org) && p_igual(&ahora->ext, &t.ext));
    EXPECT_EQ(unre_pila()->ultimo_texto, nullptr) << "the step is left open";
    EXPECT_FALSE(unre_posible_UNDO());
}

void viga_que_pisa(void) { ObraVigasAcceso::entra(1.0, 4.3, 1.0, 4.8); }
void viga_que_corta(void) { ObraVigasAcceso::entra(2.0, 3.7, 1.0, 3.7); }

INSTANTIATE_TEST_SUITE_P(
    Casos, SeguirMuroRechazo,
    ::testing::Values(Rechazo{"alargarse pisando una viga", viga_que_pisa, 0.5,
                              "El muro que llega al apoyo (1.00, 4.00) se solapar"},
                      Rechazo{"acortarse pasando el apoyo siguiente", viga_que_corta, -0.5,
                              "El apoyo (1.00, 4.00) del muro no se puede llevar a un cruce"}),
    [](const ::testing::TestParamInfo<Rechazo> &i) { return std::to_string(i.index); });

// Called as a move of T over groups 1 and 2 calls it, with the group edit
// running: L followed in group 0 from its end (1, 4).  With a third wall
// ending there ("#1387#") or with L's end on a column, inside its outline
// (nothing moves) or outside ("#1384#").  A refusal leaves group 0 as it
// was and the group edit's end puts it back in every case.
TEST_F(SeguirMuro, ElApoyoSeguidoDirectamenteEnPilarOConOtroMuro)
{
    procgr_pon_pasando_test(CIERTO);   // the groups change unsaved
    // A wall over groups 0 and 1 ending at L's end; a wall over every group
    // from (0.4, 2.5) to the column P4 at (0, 5).
    entra_muro(0, 1, {1, 4}, {0.6, 4});
    const uint16_t idP = entra_muro(0, 2, {0.4, 2.5}, {0, 5});
    planta_uni_t *g0 = ple_grupo_numero(0);
    apoyo_t *enPilar = NULL;
    for (nodo_lista_t *m = l_primero(pl_vigas(g0)); m != NULL; m = l_siguiente(m, pl_vigas(g0))) {
        viga_t *vi = (viga_t *)l_dato(m);
        if (vi_tipo(vi) != VMURO_OBRA || vi_id_muro(vi) != idP) continue;
        for (apoyo_t *ap : {vi_apoyo_origen(vi), vi_apoyo_extremo(vi)})
            if (ap_tipo(ap) == APO_PILAR) enPilar = ap;
    }
    ASSERT_NE(enPilar, nullptr);
    const punto_t pilar = *ap_punto(enPilar);
    char esperado[64];
    snprintf(esperado, sizeof esperado, "El apoyo (%.2f, %.2f) del muro quedar", pilar.x, pilar.y);
    struct {
        const char *que;
        uint16_t id;
        punto_t ant, nuevo;
        BOOL ok;
        const char *caja;   // NULL: none
    } casos[] = {
        {"otro muro en el apoyo", idL_, {1, 4}, {1, 3.5}, FALSO, "En el apoyo (1.00, 4.00) del grupo 0 hay otro muro"},
        {"dentro del pilar", idP, pilar, {pilar.x + 0.02, pilar.y - 0.02}, CIERTO, NULL},
        {"fuera del pilar", idP, pilar, {pilar.x + 0.6, pilar.y - 0.6}, FALSO, esperado},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
        ASSERT_NE(pl, nullptr);
        const std::vector<uint8_t> antes = prueba_bytes_planta(ple_grupo_numero(0));
        procgr_inicia(pl, 1, 2);
        BOOL r = !c.ok;
        const std::string cajas =
            mensajes([&] { r = mv2_mueve_apoyo_muro_en_grupos(c.id, &c.ant, &c.nuevo, pl, 1, 2); });
        EXPECT_EQ(r, c.ok);
        EXPECT_EQ(ope_nGrupoActual, 1);
        EXPECT_EQ(ope_GrupoActual, pl);
        if (c.caja == NULL) {
            EXPECT_EQ(cajas, "");
        } else {
            EXPECT_NE(cajas.find(c.caja), std::string::npos) << cajas;
            EXPECT_NE(cajas.find("grupo 0"), std::string::npos) << cajas;
        }
        if (c.caja != NULL || c.ok) {
            EXPECT_EQ(prueba_bytes_planta(ple_grupo_numero(0)), antes);
        }
        ASSERT_NE(procgr_en_curso(), nullptr);
        EXPECT_EQ(procgr_en_curso()->grini, 0);   // widened to the other wall's range
        procgr_fin(FALSO, ope_GrupoActual, 0, NULL);
        EXPECT_EQ(prueba_bytes_planta(ple_grupo_numero(0)), antes);
    }
}

}   // namespace
