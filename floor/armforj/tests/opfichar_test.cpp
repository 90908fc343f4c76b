// Tests of the frame of the reinforcement mode on a job of several groups:
// the export files written on entry for the groups that lack one only,
// opening a group, changing to the same group, to one outside the job and
// to another with saving, a group without outline never saved, going back
// to the floor mode with and without saving, and next and previous at the
// ends of the job, each checked on the files written.
#include "opfichar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "armserv.h"
#include "fichplan.h"
#include "fus.h"
#include "genusfon.h"
#include "leefus.h"
#include "plantarm.h"
#include "plantesp.h"
#include "planunia.h"
#include "progvar.h"
#include "prueba_floorprog_obra.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_panyos_planta.h"
#include "textuni.h"
#include "velkdir.h"
#include "velkstr.h"

namespace {

std::vector<uint16_t> s_modoPlanta;
BOOL graba_fus(uint16_t g, planta_uni_t *pl) { return fus_graba_grupo(g, pl); }
void entra_modo_planta(uint16_t g) { s_modoPlanta.push_back(g); }

class ModoArmado : public PruebaPanyos {
protected:
    pantalla_planta_t pantalla_;
    std::vector<planta_uni_t *> grupos_;
    int16_t progEje_ = 0;
    int modoGrupos_ = 0;

    void SetUp() override
    {
        PruebaPanyos::SetUp();
        grupos_.assign(vdefObra.numGrupos + 1, nullptr);
        modoGrupos_ = ple_modo();
        ple_termina();
        prueba_fp_grupos_en_selector(grupos_.data());
        // the build's fonts and the floor program's texts
        std::error_code ec;
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK",
                              unidad.en("usr/VELK"),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing,
                              ec);
        progEje_ = progEje;
        progEje = PARMADOS;
        tu_carga(TU_NOMBRE_UNI, 0);
        pantalla_planta_abre(&pantalla_);
        opfichar_reinicia();
        leefus_reinicia();
        pua_reinicia();
        s_modoPlanta.clear();
        armserv_t t = {};
        t.graba_fus = graba_fus;
        t.entra_modo_planta = entra_modo_planta;
        armserv_registra(&t);
    }
    void TearDown() override
    {
        opfichar_reinicia();
        armserv_libera();
        ple_termina();
        if (modoGrupos_ != 0) ple_inicia_modo(modoGrupos_);
        tu_cierra();
        progEje = progEje_;
        gen_Termina();
        pantalla_planta_cierra(&pantalla_);
        PruebaPanyos::TearDown();
    }
    static std::string ruta(char *nombre)
    {
        char r[VELK_MAX_PATH];
        vdir_ruta_sistema(nombre, r, sizeof r);
        cad_libera(nombre);
        return r;
    }
    static std::string fus(uint16_t g) { return ruta(fpl_nombre_fichero_fus(g)); }
    static std::string aru(uint16_t g) { return ruta(pla_nombre_fichero(g, "ARU")); }
    static std::string bytes(const std::string &r)
    {
        std::ifstream f(r, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    static void escribe(const std::string &r, const std::string &b)
    {
        std::filesystem::create_directories(std::filesystem::path(r).parent_path());
        std::ofstream(r, std::ios::binary) << b;
    }
};

TEST_F(ModoArmado, EntradaEscribeSoloLosFicherosQueFaltan)
{
    ASSERT_GE(vdefObra.numGrupos, 1u);
    ASSERT_TRUE(fus_graba_grupo(1, grupos_[1]));
    const std::string antes = bytes(fus(1)) + "X";   // marked: a rewrite would drop the mark
    escribe(fus(1), antes);
    opfichar_genera_fus_grupos(vdefObra.numGrupos);
    for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) EXPECT_TRUE(std::filesystem::exists(fus(g))) << g;
    EXPECT_EQ(bytes(fus(1)), antes);
}

TEST_F(ModoArmado, AbreUnGrupoSinArmado)
{
    plantarm_t *pla = opfichar_abre_grupo(1);
    ASSERT_NE(pla, nullptr);
    EXPECT_EQ(pla, opfichar_grupo_actual());
    EXPECT_EQ(pla_nGrupo(pla), 1);
    EXPECT_NE(pla_dibujo(pla), nullptr);   // its export file written on opening
    EXPECT_EQ(pla_alivtas(pla), nullptr);
    EXPECT_FALSE(std::filesystem::exists(aru(1)));
}

// The same group: the same record, nothing saved; a group outside the job:
// reported, the open record unchanged; another group: the first saved.
TEST_F(ModoArmado, CambiosDeGrupo)
{
    plantarm_t *pla = opfichar_abre_grupo(1);
    EXPECT_EQ(opfichar_cambia_grupo(1, pla, CIERTO), pla);
    EXPECT_FALSE(std::filesystem::exists(aru(1)));
    plantarm_t *r = NULL;
    std::vector<std::string> cajas =
        prueba_informes([&] { r = opfichar_cambia_grupo((uint16_t)(vdefObra.numGrupos + 1), pla, CIERTO); });
    EXPECT_EQ(r, pla);
    EXPECT_EQ(pla_nGrupo(pla), 1);
    EXPECT_EQ(cajas.size(), 1u);
    r = opfichar_cambia_grupo(0, pla, CIERTO);
    EXPECT_EQ(pla_nGrupo(r), 0);
    EXPECT_TRUE(std::filesystem::exists(aru(1)));
    EXPECT_FALSE(std::filesystem::exists(aru(0)));
}

// Without the export file and no way to write it the group opens without
// outline, and no change of group or return saves it.
TEST_F(ModoArmado, GrupoSinContornoNoSeGraba)
{
    armserv_libera();
    plantarm_t *pla = opfichar_abre_grupo(1);
    EXPECT_EQ(pla_dibujo(pla), nullptr);
    opfichar_cambia_grupo(0, pla, CIERTO);
    EXPECT_FALSE(std::filesystem::exists(aru(1)));
    opfichar_a_planta(pla, CIERTO);
    EXPECT_FALSE(std::filesystem::exists(aru(0)));
    EXPECT_TRUE(pla_plantarm_vacia(pla));
}

TEST_F(ModoArmado, VueltaAlModoPlanta)
{
    plantarm_t *pla = opfichar_abre_grupo(1);
    opfichar_a_planta(pla, FALSO);
    EXPECT_FALSE(std::filesystem::exists(aru(1)));
    EXPECT_TRUE(pla_plantarm_vacia(pla));
    ASSERT_EQ(s_modoPlanta.size(), 1u);
    EXPECT_EQ(s_modoPlanta[0], 1);
    pla = opfichar_abre_grupo(1);
    EXPECT_EQ(opfichar_op_vuelve_planta('1', 23, NULL), -1);
    EXPECT_TRUE(std::filesystem::exists(aru(1)));
    EXPECT_EQ(s_modoPlanta.size(), 2u);
}

// Next at the job's last group and previous at the lowest do nothing.
TEST_F(ModoArmado, SiguienteYAnteriorEnLosExtremos)
{
    const uint16_t ultimo = vdefObra.numGrupos;
    plantarm_t *pla = opfichar_abre_grupo(ultimo);
    opfichar_op_grupo_siguiente('1', 19, NULL);
    EXPECT_EQ(pla_nGrupo(pla), ultimo);
    EXPECT_FALSE(std::filesystem::exists(aru(ultimo)));
    opfichar_op_grupo_anterior('1', 20, NULL);
    EXPECT_EQ(pla_nGrupo(pla), ultimo - 1);
    EXPECT_TRUE(std::filesystem::exists(aru(ultimo)));
    while (pla_nGrupo(pla) > 0) {
        const uint16_t g = pla_nGrupo(pla);
        opfichar_op_grupo_anterior('1', 20, NULL);
        if (pla_nGrupo(pla) == g) break;   // the lowest group the job allows
    }
    const uint16_t bajo = pla_nGrupo(pla);
    opfichar_op_grupo_anterior('1', 20, NULL);
    EXPECT_EQ(pla_nGrupo(pla), bajo);
    EXPECT_LE(bajo, 1);
}

}   // namespace
