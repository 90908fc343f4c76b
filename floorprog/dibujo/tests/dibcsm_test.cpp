// The annotations of a floor group in its plans: drawn on their own layers
// when the plan asks for them and the slot is registered, absent otherwise.
#include "dibcsm.h"

#include <gtest/gtest.h>

#include "csmdib.h"
#include "planfpx.h"
#include "planta.h"
#include "planuni.h"
#include "prueba_floorprog.h"
#include "prueba_obra.h"
#include "prueba_planos.h"
#include "prueba_planta.h"
#include "prueba_trabex.h"
#include "servplan.h"
#include "vdefobra.h"
#include "velkdir.h"
#include "velkstr.h"

namespace {

// Fixture that builds a test job in the global vdefObra and a drawable floor of group 1 carrying
// two annotations, one line and one point text. SetUp leaves the service table cleared, so each
// test decides both conditions itself: whether the annotation slot is registered and whether the
// sheet asks for annotations.
class AnotacionesEnPlanos : public PruebaPlanta {
protected:
    planta_uni_t *pl = nullptr;
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        // The job is a global shared between tests, so its old contents are released before a new
        // one is built in it.
        obra_libera(&vdefObra);
        prueba_trabex_crea_obra(&vdefObra, "/OBRAS/PRUEBA.Q8A");
        vdef_asigna_posicion_planta_activa(0);
        plv_reinicia();
        sp_registra_servicios(nullptr);
        vdir_crea_directorio_si_no_existe("/PLANOS");
        prueba_instala_fuentes(unidad.actual());
        pl = prueba_planta_dibujable(1, FALSO);
        cosmetica_t *c = pl_cosmetica(pl);
        csm_anyade_linea({0, 0}, {3, 0}, 4, c);
        csm_anyade_texto_punto({1, 1}, {2, 2}, 2, 2, cad_duplica("Hueco"), c);
    }
    void TearDown() override
    {
        pl_borra(pl);
        sp_registra_servicios(nullptr);
        pu_libera_listas();
        if (plvElementos != nullptr) plv_libera_elementos(nullptr);
        PruebaPlanta::TearDown();
    }
    // Draws the floor on a sheet at 1:50, closes the file and only then reads it back. A failed
    // open is recorded without returning, so the closing pln_plano_de_planta_fin still runs.
    prueba_fpl_t hoja(const char *ruta, int16_t conCosmetica)
    {
        defplano_planta_t p = prueba_plano_planta();
        pln_plano_de_planta_inicio();
        BYTE plumas[PLV_NUM_ELEMENTOS] = {0}, colores[PLV_NUM_ELEMENTOS] = {0};
        vplan_salida_t *s = fpx_abre_fichero(ruta, colores, reinterpret_cast<int8_t *>(plumas));
        EXPECT_NE(s, nullptr);
        if (s != nullptr) {
            EXPECT_EQ(sp_dibuja_hoja(s, pl, &vdefObra, &p, 50, 0, conCosmetica, plumas, colores), 1);
            fpx_cierra_plano(s);
        }
        pln_plano_de_planta_fin();
        return prueba_lee_fpl(ruta);
    }
    // Looks a layer up by name and gives its number, or -1 when the sheet has no such layer; the
    // tests therefore check for presence by comparing with 0.
    static int capa(const prueba_fpl_t &f, const std::string &nombre)
    {
        for (const auto &[n, c] : f.capas)
            if (c == nombre) return n;
        return -1;
    }
};

TEST_F(AnotacionesEnPlanos, LaHojaConAnotacionesLasLlevaEnSusCapas)
{
    sp_registra_anotaciones();
    const prueba_fpl_t f = hoja("/PLANOS/CSM.FPL", 1);
    ASSERT_TRUE(f.completo);
    const int linea = capa(f, "CSM_LINEA"), texto = capa(f, "CSM_TEXTO_PUNTO");
    // Fatal checks, since the counts below mean nothing for a layer number of -1.
    ASSERT_GE(linea, 0);
    ASSERT_GE(texto, 0);
    EXPECT_EQ(f.lineas_de(linea), 1);
    EXPECT_EQ(f.lineas_de(texto), 2);   // leader and underline
    bool hueco = false;
    for (const prueba_texto_fpl_t &t : f.textos) hueco = hueco || (t.texto == "Hueco" && t.capa == texto);
    EXPECT_TRUE(hueco);
    // The other slots of the table in force are kept.
    EXPECT_EQ(sp_servicios()->dibuja_anotaciones, &sp_dibuja_anotaciones);
}

TEST_F(AnotacionesEnPlanos, SinPedirlasOSinElServicioNoHayAnotaciones)
{
    sp_registra_anotaciones();
    EXPECT_LT(capa(hoja("/PLANOS/SIN.FPL", 0), "CSM_LINEA"), 0);
    // Now the reverse case: the sheet asks for annotations but the slot is empty.
    sp_registra_servicios(nullptr);
    EXPECT_LT(capa(hoja("/PLANOS/SINSV.FPL", 1), "CSM_LINEA"), 0);
}

}  // namespace
