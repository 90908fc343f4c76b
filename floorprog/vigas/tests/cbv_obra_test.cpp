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
#include "armado2d.h"
#include "bucledlg.h"
#include "control.h"
#include "convers.h"
#include "dgarmur.h"
#include "fmuros.h"
#include "obcmbtab.h"
#include "obrapath.h"
#include "prueba_murofrnt.h"
#include "tabrec.h"
#include "prueba_pantalla_planta.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkstr.h"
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

// The wall reinforcement entry on a job without the calculation's wall
// files: it says so and the floor, the wall and its wall beams stay as
// they were.
TEST_F(MuroEditado, ElArmadoDelMuroSinCalculoDejaTodoComoEstaba)
{
    muro();
    planta_uni_t *pl = ope_GrupoActual;
    ASSERT_NE(pl, nullptr);
    viga_t *vi = viga_muro(pl_nGrupo_planta(pl));
    ASSERT_NE(vi, nullptr);
    planta_uni_t *antes = pl_copia(pl);
    const std::vector<double> anchosAntes = anchos();
    muro_t *viejo = el_muro();
    int16_t r = -1;
    const std::string m = mensajes([&] { r = cbv_editar_muro(vi_id_muro(vi), &pl, &vdefObra, 1); });
    EXPECT_EQ(r, 0);
    EXPECT_NE(m.find("calcule la obra"), std::string::npos) << m;
    EXPECT_EQ(pl, ope_GrupoActual);
    EXPECT_TRUE(pl_compara(antes, pl));
    EXPECT_EQ(el_muro(), viejo);
    EXPECT_EQ(anchos(), anchosAntes);
    pl_libera(antes);
}

// The wall reinforcement dialog on the wall the calculation left: its
// model and forces in the job's temporary folder, its design on every
// floor.  A changed spacing accepted is the job's wall's and is in the
// walls file; a cancel leaves the walls file byte for byte.
class ArmadoMuroObra : public MuroEditado {
protected:
    void SetUp() override
    {
        MuroEditado::SetUp();
        id_ = muro();
        muro_t *w = el_muro();
        const tabla_armado_t *tv = vdefObra.datosRes.tablaPantV, *th = vdefObra.datosRes.tablaPantH;
        ASSERT_TRUE(tv != nullptr && th != nullptr && tv->diametros.numDiams > 0 && th->diametros.numDiams > 0);
        for (uint16_t j = 0; j < w->numPlantas; j++) {
            armado2d_t *a = armado2d_Crea();
            for (cara2d_t *c : {&a->caraIzq, &a->caraDer})
                *c = cara2d_t{th->diametros.indDiam[0], 0.20, tv->diametros.indDiam[0], 0.20};
            a->errores_criterios = arr_Crear(0, elem_U_SHORT, 0);
            a->factor_cumplimiento = 1.0;
            ASSERT_TRUE(mur_pon_armado(w, j, a));
        }
        mur_lee_graba_fichero(&vdefObra, CIERTO);
        // the model: one square piece a floor, two triangles of forces 0
        prueba_mur::modelo mo;
        mo.contenedores.push_back(prueba_mur::contenedor_por_plantas(id_, "M", 3.0, w->primeraPlanta, w->numPlantas));
        H_ = obcmb_numHipFrontTotal(vdefObra.datosCalc);
        escribe(".MUR", prueba_mur::mur(mo));
        escribe(".EHP", prueba_mur::doubles(std::vector<double>(24u * (H_ > 0 ? H_ : 1), 0.0)));
        dgarmur_pon_observador(paso);
        pantalla_planta_abre(&pantalla_);
        conv_carga_textos();   // the unit texts, as the program has them
    }
    void TearDown() override
    {
        dgarmur_pon_observador(nullptr);
        conv_libera_textos();
        pantalla_planta_cierra(&pantalla_);
        MuroEditado::TearDown();
    }
    pantalla_planta_t pantalla_{};
    void escribe(const char *ext, const std::string &bytes)
    {
        char *r = opath_fichero_obra_tmp(vdefObra.nombre, ext);
        vdir_crea_ruta(r, FALSO);
        FILE *f = lc_fopen(r, "wb", "prueba", __LINE__);
        lc_fwrite(bytes.data(), 1, bytes.size(), f, "prueba", __LINE__);
        lc_fclose(f);
        cad_libera(r);
    }
    // The bytes of the job's walls file.
    static std::string prueba_lee_muros()
    {
        char *r = opath_fichero_dat(vdefObra.nombre, "MUROS.DAT");
        std::string t;
        FILE *f = lc_fopen_si_existe(r, "rb");
        char b[4096];
        for (size_t n; f != NULL && (n = fread(b, 1, sizeof b, f)) > 0;) t.append(b, n);
        if (f != NULL) lc_fclose(f);
        cad_libera(r);
        return t;
    }
    static std::function<void(qdlog)> &accion()
    {
        static std::function<void(qdlog)> a;
        return a;
    }
    static int16_t paso(qdlog d, qevt)
    {
        if (d->id != DGARMUR_DIALOGO || !accion()) return 1;
        auto a = accion();
        accion() = nullptr;
        a(d);
        return 1;
    }
    uint16_t id_ = 0;
    uint16_t H_ = 0;
};

TEST_F(ArmadoMuroObra, UnaSeparacionCambiadaQuedaEnLaObra)
{
    viga_t *vi = viga_muro(pl_nGrupo_planta(ope_GrupoActual));
    ASSERT_NE(vi, nullptr);
    accion() = [](qdlog d) {
        qitem sep = dlg_GetItem(d, 17);
        ctl_SetValorUnidades(d, sep, 0.15, 13, 0);
        sep->func(d, sep, NULL);
        dlg_TerminaDlog(1);
    };
    planta_uni_t *pl = ope_GrupoActual;
    int16_t r = -1;
    mensajes([&] { r = cbv_editar_muro(id_, &pl, &vdefObra, 1); });
    ASSERT_EQ(r, 1);
    const uint16_t actual = (uint16_t)std::max(0, (int)vdef_planta_activa_grupo(ope_nGrupoActual) -
                                                      (int)el_muro()->primeraPlanta - 1);
    EXPECT_NEAR(el_muro()->armados[actual]->caraIzq.separacionV, 0.15, 1e-12);
    // the walls file read back holds it
    mur_lee_graba_fichero(&vdefObra, FALSO);
    EXPECT_NEAR(el_muro()->armados[actual]->caraIzq.separacionV, 0.15, 1e-12);
}

TEST_F(ArmadoMuroObra, CancelarDejaElFicheroDeMurosIgual)
{
    const std::string antes = prueba_lee_muros();
    ASSERT_FALSE(antes.empty());
    accion() = [](qdlog d) {
        qitem sep = dlg_GetItem(d, 17);
        ctl_SetValorUnidades(d, sep, 0.15, 13, 0);
        sep->func(d, sep, NULL);
        dlg_TerminaDlog(0);
    };
    planta_uni_t *pl = ope_GrupoActual;
    int16_t r = -1;
    mensajes([&] { r = cbv_editar_muro(id_, &pl, &vdefObra, 1); });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(prueba_lee_muros(), antes);
    EXPECT_NEAR(el_muro()->armados[0]->caraIzq.separacionV, 0.20, 1e-12);
}

}   // namespace
