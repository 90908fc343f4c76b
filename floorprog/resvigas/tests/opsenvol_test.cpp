// Tests of the results box's availability: which options a job's result
// files offer, and the menu row's test, with the slots of the views built
// later empty (their options not offered) or filled.
#include "opsenvol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "obrapath.h"
#include "prueba_envolventes.h"
#include "prueba_informes.h"
#include "velkdir.h"
#include "velkstr.h"

namespace {

class OpcionesResultados : public PruebaEnvolventes {
protected:
    void SetUp() override
    {
        PruebaEnvolventes::SetUp();
        opsenvol_reinicia();
        opsenvol_registra_servicios(NULL);
        planta_ = planta();
    }
    void TearDown() override
    {
        opsenvol_registra_servicios(NULL);
        opsenvol_reinicia();
        PruebaEnvolventes::TearDown();
    }
    std::vector<int32_t> ofrecidas()
    {
        int32_t ids[14];
        const int n = opsenvol_opciones(planta_, ids);
        return std::vector<int32_t>(ids, ids + n);
    }
    // A file of the job's temporary folder with that extension.
    static void crea_tmp(const char *ext)
    {
        char *r = opath_fichero_obra_tmp(vdefObra.nombre, ext);
        char b[VELK_MAX_PATH];
        vdir_ruta_sistema(r, b, sizeof b);
        std::filesystem::create_directories(std::filesystem::path(b).parent_path());
        FILE *f = fopen(b, "wb");
        if (f != NULL) fclose(f);
        cad_libera(r);
    }
    static void borra_fuerzas()
    {
        fpe_cierra(FALSO);
        for (int t : {FPE_BARRAS, FPE_ENTRE_BARRAS, FPE_TRANS_CIMENTACION}) {
            char *r = fpe_nombre(&vdefObra, t);
            char b[VELK_MAX_PATH];
            vdir_ruta_sistema(r, b, sizeof b);
            std::filesystem::remove(b);
            cad_libera(r);
        }
    }
    planta_uni_t *planta_ = NULL;
};

TEST_F(OpcionesResultados, SoloLosFicherosDeEsfuerzosDanLasEnvolventesDeVigas)
{
    EXPECT_EQ(ofrecidas(), std::vector<int32_t>{OPSENVOL_ENVOLVENTES_VIGAS});
    EXPECT_TRUE(opsenvol_disponible(planta_));
}

TEST_F(OpcionesResultados, SinResultadosNoHayNadaQueOfrecer)
{
    borra_fuerzas();
    EXPECT_TRUE(ofrecidas().empty());
    EXPECT_FALSE(opsenvol_disponible(planta_));
}

TEST_F(OpcionesResultados, UnParDeFicherosDeEsfuerzosAMediasNoOfreceNada)
{
    // barra.pes left alone, as a beam step under way leaves it: no
    // envelopes, and no report
    fpe_cierra(FALSO);
    char *r = fpe_nombre(&vdefObra, FPE_ENTRE_BARRAS);
    char b[VELK_MAX_PATH];
    vdir_ruta_sistema(r, b, sizeof b);
    std::filesystem::remove(b);
    cad_libera(r);
    std::vector<int32_t> o;
    EXPECT_TRUE(prueba_informes([&] { o = ofrecidas(); }).empty());
    EXPECT_TRUE(o.empty());
    EXPECT_FALSE(opsenvol_disponible(planta_));
}

TEST_F(OpcionesResultados, ElFicheroDppSoloEncenderLaFilaSinObraCalculada)
{
    // the row stays on with the DPP file alone, though the column listing
    // needs the job calculated: the box then comes up empty
    borra_fuerzas();
    crea_tmp("DPP");
    EXPECT_TRUE(opsenvol_disponible(planta_));
    EXPECT_TRUE(ofrecidas().empty());
    vdefObra.calculada = CIERTO;
    const std::vector<int32_t> o = ofrecidas();
    EXPECT_NE(std::find(o.begin(), o.end(), OPSENVOL_LISTADO_PILARES), o.end());
    vdefObra.calculada = FALSO;
}

TEST_F(OpcionesResultados, LosResultadosDePilaresSoloSeMiran)
{
    // calculated without the worst-case file: no column results, and the
    // job keeps its calculation (the row's test only looks)
    vdefObra.calculada = CIERTO;
    crea_tmp("EHP");
    std::vector<int32_t> o = ofrecidas();
    EXPECT_EQ(std::find(o.begin(), o.end(), OPSENVOL_COLUMNAS), o.end());
    EXPECT_TRUE(opsenvol_disponible(planta_));
    EXPECT_TRUE(vdefObra.calculada);
    crea_tmp("EPP");
    o = ofrecidas();
    EXPECT_EQ(o, (std::vector<int32_t>{OPSENVOL_ENVOLVENTES_VIGAS, OPSENVOL_COLUMNAS}));
    vdefObra.calculada = FALSO;
}

// The solver's parameter file: the 3D view is offered when it names this
// job's EHP file and the slot is filled.
char *s_modelo = NULL;
char *modelo(void) { return s_modelo != NULL ? cad_duplica(s_modelo) : NULL; }
void vista(int, int) {}

TEST_F(OpcionesResultados, LaVista3DPideElModeloDeEstaObra)
{
    crea_tmp("EHP");
    char *ehp = opath_fichero_obra_tmp(vdefObra.nombre, "EHP");
    struct caso {
        const char *modelo;
        bool slot, ofrecida;
    };
    const std::string mismo = ehp;
    for (caso c : {caso{mismo.c_str(), true, true}, caso{"\\OBRAS\\OTRA.TMP\\OTRA.EHP", true, false},
                   caso{NULL, true, false}, caso{mismo.c_str(), false, false}}) {
        s_modelo = c.modelo != NULL ? const_cast<char *>(c.modelo) : NULL;
        opsenvol_servicios_t s = {};
        if (c.slot) s.modelo_de_parametros = modelo, s.vista_3d = vista;
        opsenvol_registra_servicios(&s);
        const std::vector<int32_t> o = ofrecidas();
        EXPECT_EQ(std::find(o.begin(), o.end(), OPSENVOL_VISTA_3D) != o.end(), c.ofrecida)
            << (c.modelo ? c.modelo : "(none)") << " slot " << c.slot;
    }
    s_modelo = NULL;
    cad_libera(ehp);
}

}  // namespace
