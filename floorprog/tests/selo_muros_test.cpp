// Tests of a job opened again from the floor mode (another job chosen, or
// back from the column-entry mode): its groups written again when asked,
// its walls tested against the beams and the walls flagged for rebuilding
// laid again, as at the program's start.
#include "selo.h"

#include <cstdio>
#include <string>

#include "fmuros.h"
#include "fobra.h"
#include "murobra.h"
#include "obrapath.h"
#include "obrafich.h"
#include "prueba_obra_vigas.h"
#include "uni.h"
#include "viga.h"

namespace {

class ReabreConMuros : public ObraVigas {
protected:
    static muro_t *el_muro() { return mur_muro(obra_muros(&vdefObra), 0); }
    // Every group and the walls file saved, the job recorded as the last
    // one and closed.
    static void graba_y_cierra()
    {
        mur_lee_graba_fichero(&vdefObra, CIERTO);
        uni_graba_grupos(ope_GrupoActual, FALSO);
        obra_graba(&vdefObra);
        obra_graba_ultima_obra(vdefObra.nombre, vdefObra.con_estructura, vdefObra.con_conductos);
        // as a change of job does: the record made anew, then the job closed
        selo_rehace_obra(&vdefObra);
        selo_cierra_obra(NULL);
    }
};

// A wall whose widths changed while the job was closed (the column-entry
// mode changes them) has its beams laid with those widths in every group,
// and its flag is cleared.
TEST_F(ReabreConMuros, UnMuroMarcadoSeRehaceAlReabrir)
{
    muro();
    muro_t *m = el_muro();
    ASSERT_NE(m, nullptr);
    for (uint16_t k = 0; k < m->numPlantas; k++) {
        const datos_planta_muro_t d = m->datosPlantas[k];
        mur_asigna_datos_planta_sin_comprobar(m, k, 0.25, 0.25, d.tipoApoyoEnMuro, d.anchoViga, d.marcaPlanta);
    }
    m->rehacerDibujo = REH_POR_CAMBIOS_DE_ANCHOS;
    graba_y_cierra();

    const std::string cajas = mensajes([] { EXPECT_EQ(selo_reabre_obra(FALSO, 1), 1); });
    EXPECT_EQ(cajas, "");
    ASSERT_NE(ope_GrupoActual, nullptr);
    EXPECT_EQ(ope_nGrupoActual, 1);
    ASSERT_NE(el_muro(), nullptr);
    EXPECT_EQ(mur_get_rehacer_dibujo(el_muro()), 0);
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) {
        viga_t *vi = viga_muro(g);
        ASSERT_NE(vi, nullptr) << "grupo " << g;
        EXPECT_NEAR(vi_ancho(vi), 0.5, 1e-9) << "grupo " << g;
        EXPECT_NEAR(vi_punto_origen(vi)->x, 1.0, 1e-9) << "grupo " << g;
    }
}

// Wall beams whose wall is no longer in the job's walls file are found and
// reported when the job opens again.
TEST_F(ReabreConMuros, VigasDeUnMuroQueYaNoEstaSeAvisanAlReabrir)
{
    const uint16_t id = muro();
    mur_borra_muro(id, obra_muros(&vdefObra), &vdefObra);
    ASSERT_EQ(arr_GetNumElementos(obra_muros(&vdefObra)), 0u);
    graba_y_cierra();

    const std::string m = mensajes([] { EXPECT_EQ(selo_reabre_obra(FALSO, 1), 1); });
    EXPECT_NE(m.find("MENSAJE:"), std::string::npos) << m;
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) EXPECT_EQ(vigas_muro(g), 0) << "grupo " << g;
}

// Back from the column-entry mode with an old job every group is written
// again (each group file's earlier version kept beside it); a change of job
// writes none.
TEST_F(ReabreConMuros, ConReescrituraSeGrabanTodosLosGrupos)
{
    for (const bool reescribir : {false, true}) {
        SCOPED_TRACE(reescribir ? "con reescritura" : "sin reescritura");
        graba_y_cierra();
        auto anterior = [](uint16_t g) {
            char n[16];
            snprintf(n, sizeof n, "GR%03u.PL$", (unsigned)g);
            return prueba_toma(opath_ruta_fichero(OBRA_VIGAS, "DAT", n, FALSO));
        };
        for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++)
            if (vdir_existe_fichero(anterior(g).c_str())) vdir_borra_fichero(anterior(g).c_str());
        EXPECT_EQ(selo_reabre_obra(reescribir ? CIERTO : FALSO, 1), 1);
        for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++)
            EXPECT_EQ(vdir_existe_fichero(anterior(g).c_str()) != 0, reescribir) << "grupo " << g;
    }
}

}   // namespace
