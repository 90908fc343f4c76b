// Tests of editing a job wall on the test job: the edited wall takes the
// old one's place and its wall beams are laid again in the groups the change
// reaches, as one undo step; a group that refuses leaves every group and the
// job's walls as they were; walls flagged at start are laid again without
// an undo step.
#include "cbv.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "apoyo.h"
#include "murobra.h"
#include "prueba_obra_vigas.h"
#include "trozovig.h"
#include "viga.h"
#include "vigmuro.h"

namespace {

class MuroEditado : public ObraVigas {
protected:
    // The message boxes of a refusal, logged as a test run logs them; the
    // floor test switch, whose warnings would end that run, is off meanwhile.
    std::string rechazos(const std::function<void()> &f)
    {
        unsetenv("ENPRUEBA");
        const std::string r = mensajes(f);
        setenv("ENPRUEBA", "1", 1);
        return r;
    }
    // Total width of the wall beam of every group, foundation first.
    static std::vector<double> anchos()
    {
        std::vector<double> r;
        for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) {
            viga_t *vi = viga_muro(g);
            r.push_back(vi != NULL ? vi_ancho(vi) : -1.0);
        }
        return r;
    }
    static muro_t *el_muro() { return mur_muro(obra_muros(&vdefObra), 0); }
    // A copy of the job's wall whose floors in [desde, hasta] (floor numbers)
    // have the half-widths izq and der (with apoyo as their support kind,
    // 0 keeps it).
    static muro_t *copia_con_anchos(uint16_t desde, uint16_t hasta, double izq, double der, int32_t apoyo = 0)
    {
        muro_t *c = mur_copia(el_muro(), &vdefObra, CIERTO);
        for (uint16_t k = 0; k < c->numPlantas; k++) {
            const uint16_t npl = (uint16_t)(c->primeraPlanta + 1 + k);
            if (npl < desde || npl > hasta) continue;
            const datos_planta_muro_t &d = c->datosPlantas[k];
            mur_asigna_datos_planta_sin_comprobar(c, k, izq, der, apoyo != 0 ? apoyo : d.tipoApoyoEnMuro, d.anchoViga,
                                                  d.marcaPlanta);
        }
        return c;
    }
    static double ancho_planta(const muro_t *m, uint16_t g)
    {
        double i = 0, d = 0;
        mur_espesor_planta(vdef_planta_activa_grupo(g), m, &i, &d);
        return i + d;
    }
};

TEST_F(MuroEditado, UnEspesorNuevoSeTiendeEnTodosLosGruposYSeDeshaceDeUnaVez)
{
    muro();
    planta_uni_t *pl = ope_cambia_grupo(2, ope_GrupoActual, FALSO, 0);
    ASSERT_NE(pl, nullptr);
    const std::vector<double> antes = anchos();
    for (double a : antes) ASSERT_GT(a, 0.0);
    muro_t *viejo = el_muro();
    const double espesorViejo = ancho_planta(viejo, 1);
    muro_t *nuevo = copia_con_anchos(0, USHRT_MAX, 0.2, 0.2);
    ASSERT_TRUE(cbv_sustituye_muro(viejo, nuevo, &pl, &vdefObra));
    EXPECT_EQ(el_muro(), nuevo);
    EXPECT_EQ(ope_nGrupoActual, 2);   // the group it started from
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) {
        EXPECT_NEAR(anchos()[g], 0.4, 1e-9) << "grupo " << g;
        // still on the wall's line
        EXPECT_NEAR(vi_punto_origen(viga_muro(g))->x, 1.0, 1e-9) << "grupo " << g;
        EXPECT_EQ(prueba_invariantes_planta(ple_grupo_numero(g)), "") << "grupo " << g;
    }
    ASSERT_TRUE(unre_posible_UNDO());
    EXPECT_STREQ(unre_texto_UNDO(), "Modificar muro");
    unre_deshacer();
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) EXPECT_NEAR(anchos()[g], antes[g], 1e-9) << "grupo " << g;
    EXPECT_NEAR(ancho_planta(el_muro(), 1), espesorViejo, 1e-9);
    ASSERT_TRUE(unre_posible_REDO());
    unre_rehacer();
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) EXPECT_NEAR(anchos()[g], 0.4, 1e-9) << "grupo " << g;
    EXPECT_NEAR(ancho_planta(el_muro(), 1), 0.4, 1e-9);
}

// A change of the foundation's projections alone lays again only the wall
// beams of the wall's first group: the beams of
// every group given a stale width show which were laid again.
TEST_F(MuroEditado, LaCimentacionSoloRehaceElPrimerGrupo)
{
    muro();
    planta_uni_t *pl = ope_GrupoActual;
    const std::vector<double> antes = anchos();
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) {
        datosSeccionViga *sec = vi_seccion(viga_muro(g));
        sec->datos->anchoIzq = sec->datos->anchoDer = 0.05;
        sec->ancho = 0.1;
        pl_asigna_hayCambios(ple_grupo_numero(g), 1);
    }
    muro_t *nuevo = mur_copia(el_muro(), &vdefObra, CIERTO);
    ASSERT_NE(nuevo->cimentacion, nullptr);
    nuevo->cimentacion->vueloIzquierda += 0.1;
    ASSERT_TRUE(cbv_sustituye_muro(el_muro(), nuevo, &pl, &vdefObra));
    EXPECT_NEAR(anchos()[0], antes[0], 1e-9);
    EXPECT_NEAR(anchos()[1], 0.1, 1e-9);
    EXPECT_NEAR(anchos()[2], 0.1, 1e-9);
}

// The wall reinforcement entry is not in this version: it says so and the
// floor, the wall and its wall beams stay as they were.
TEST_F(MuroEditado, ElArmadoDelMuroNoDisponibleDejaTodoComoEstaba)
{
    muro();
    planta_uni_t *pl = ope_GrupoActual;
    ASSERT_NE(pl, nullptr);
    viga_t *vi = viga_muro(pl_nGrupo_planta(pl));
    ASSERT_NE(vi, nullptr);
    planta_uni_t *antes = pl_copia(pl);
    const std::vector<double> anchosAntes = anchos();
    muro_t *viejo = el_muro();
    EXPECT_EQ(cbv_editar_muro(vi_id_muro(vi), &pl, &vdefObra, 1), 0);
    EXPECT_EQ(pl, ope_GrupoActual);
    EXPECT_TRUE(pl_compara(antes, pl));
    EXPECT_EQ(el_muro(), viejo);
    EXPECT_EQ(anchos(), anchosAntes);
    pl_libera(antes);
}

TEST_F(MuroEditado, UnGrupoQueRechazaDejaTodosLosGruposYElMuroComoEstaban)
{
    muro();
    // In group 1 a beam 0.45 m beside the wall: a wall 0.8 thick overlaps it.
    planta_uni_t *pl = ope_cambia_grupo(1, ope_GrupoActual, FALSO, 0);
    ASSERT_NE(pl, nullptr);
    entra_viga(1.45, 0, 1.45, 5);
    pl = ope_cambia_grupo(2, ope_GrupoActual, FALSO, 0);
    ASSERT_NE(pl, nullptr);
    unre_vacia_pila();
    const std::vector<double> antes = anchos();
    muro_t *viejo = el_muro();
    const double espesorViejo = ancho_planta(viejo, 1);
    // The refusal is a message box: in a test run it is logged and the run goes on.
    const std::string cajas = rechazos(
        [&] { EXPECT_FALSE(cbv_sustituye_muro(viejo, copia_con_anchos(0, USHRT_MAX, 0.4, 0.4), &pl, &vdefObra)); });
    EXPECT_NE(cajas.find("MENSAJE:"), std::string::npos);
    EXPECT_EQ(el_muro(), viejo);
    EXPECT_NEAR(ancho_planta(el_muro(), 1), espesorViejo, 1e-9);
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) {
        EXPECT_NEAR(anchos()[g], antes[g], 1e-9) << "grupo " << g;
        EXPECT_EQ(prueba_invariantes_planta(ple_grupo_numero(g)), "") << "grupo " << g;
    }
    EXPECT_FALSE(unre_posible_UNDO());
}

// Walls flagged when the job was opened: a moved line moves the wall beams
// onto it, a flag of widths lays them with the wall's widths; either clears
// the flag and leaves no undo step.  One that cannot be laid stays flagged.
struct Marcado {
    const char *que;
    int32_t marca;
    double x;        // the wall's line after the change
    double espesor;  // its thickness, 0 unchanged
    bool obstaculo;  // the beam beside it in group 1
    bool rehecho;
};

class MuroMarcado : public MuroEditado, public ::testing::WithParamInterface<Marcado> {};

TEST_P(MuroMarcado, SeRehaceAlAbrirLaObra)
{
    const Marcado &c = GetParam();
    muro();
    planta_uni_t *pl = ope_GrupoActual;
    if (c.obstaculo) {
        pl = ope_cambia_grupo(1, ope_GrupoActual, FALSO, 0);
        entra_viga(1.45, 0, 1.45, 5);
    }
    pl = ope_cambia_grupo(2, ope_GrupoActual, FALSO, 0);
    ASSERT_NE(pl, nullptr);
    unre_vacia_pila();
    const std::vector<double> antes = anchos();
    muro_t *m = el_muro();
    if (c.espesor > 0)
        for (uint16_t k = 0; k < m->numPlantas; k++) {
            const datos_planta_muro_t d = m->datosPlantas[k];
            mur_asigna_datos_planta_sin_comprobar(m, k, c.espesor / 2, c.espesor / 2, d.tipoApoyoEnMuro, d.anchoViga,
                                                  d.marcaPlanta);
        }
    m->org.x = m->ext.x = c.x;
    m->rehacerDibujo = c.marca;
    // A wall that cannot be laid says so, after the move's refusal.
    const std::string cajas = rechazos([&] { cbv_rehace_muros_pendientes(&pl, &vdefObra); });
    EXPECT_EQ(cajas.find("no se pudo rehacer") == std::string::npos, c.rehecho) << cajas;
    EXPECT_EQ(mur_get_rehacer_dibujo(m) == 0, c.rehecho);
    EXPECT_FALSE(unre_posible_UNDO());
    const double x = c.rehecho ? c.x : 1.0;
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) {
        viga_t *vi = viga_muro(g);
        ASSERT_NE(vi, nullptr) << "grupo " << g;
        EXPECT_NEAR(vi_punto_origen(vi)->x, x, 1e-9) << "grupo " << g;
        EXPECT_NEAR(vi_punto_extremo(vi)->x, x, 1e-9) << "grupo " << g;
        EXPECT_NEAR(vi_ancho(vi), c.rehecho && c.espesor > 0 ? c.espesor : antes[g], 1e-9) << "grupo " << g;
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, MuroMarcado,
                         ::testing::Values(Marcado{"LineaMovida", REH_POR_VIGAS_DE_MURO, 1.2, 0.0, false, true},
                                           Marcado{"Anchos", REH_POR_CAMBIOS_DE_ANCHOS, 1.0, 0.5, false, true},
                                           Marcado{"NoCabe", REH_POR_CAMBIOS_DE_ANCHOS, 1.0, 0.8, true, false}),
                         [](const ::testing::TestParamInfo<Marcado> &i) { return std::string(i.param.que); });

}   // namespace
