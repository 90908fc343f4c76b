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

#include "aliforj.h"
#include "armserv.h"
#include "bararmfo.h"
#include "escalas.h"
#include "escrarm.h"
#include "fichplan.h"
#include "fila.h"
#include "fus.h"
#include "genusfon.h"
#include "leefus.h"
#include "plantarm.h"
#include "plantesp.h"
#include "planunia.h"
#include "progvar.h"
#include "sepnegfo.h"
#include "prueba_armado.h"
#include "prueba_floorprog_obra.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_panyos_planta.h"
#include "textuni.h"
#include "velkdir.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplpanta.h"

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

namespace {

// One alignment along y = 2 from x = 0 to 8 with a bar from 2 to 6.
array_t *alineacion_con_barra(barra_arm_t **barra)
{
    array_t *fila = arr_Crear(0, elem_PUNTERO, 0);
    alivta_t *avt = alivta_crea(CIERTO);
    avt->origen = {0.0, 2.0};
    avt->extremo = {8.0, 2.0};
    aliforj_asigna(VIGUETA_PANYO, &avt->origen, &avt->extremo, &avt->origen, &avt->extremo, 0.5, 0.75,
                   avt->ali_forjado);
    aliforj_crea_elementos(1, avt->ali_forjado);
    *barra = bararmfo_crea(2, 1, 100, 100, 0, 0, 1, 0, 0, 0, 2.0, 6.0, 1, 3, FALSO, FALSO, FALSO);
    aliforj_inserta_barra_ordenada(*barra, avt->ali_forjado);
    fil_insertar(fila, 1, avt);
    return fila;
}

}   // namespace

// The drawing zone's redraw in this mode shows the open group's bars, and
// nothing once no group is open.
TEST_F(ModoArmado, RedibujoMuestraLasBarrasDelGrupo)
{
    plantarm_t *pla = opfichar_abre_grupo(1);
    barra_arm_t *b = NULL;
    pla_asigna_alivtas(alineacion_con_barra(&b), pla);
    const punto_t o = {-1.0, -1.0}, e = {9.0, 6.0};
    esc_CambiaVentanaPantalla(&o, &e);
    vplpanta_cambia_ventana_pant(vplan_salida_actual(), 1);
    pantalla_planta_blanco();
    opfichar_redibuja(vplan_salida_actual());
    EXPECT_GT(pantalla_planta_tinta(2.5, 2.0, 5.5, 2.3), 0);
    EXPECT_EQ(pantalla_planta_tinta(6.5, 2.0, 7.5, 2.3), 0);   // past the bar's end
    opfichar_reinicia();
    pantalla_planta_blanco();
    opfichar_redibuja(vplan_salida_actual());
    EXPECT_EQ(pantalla_planta_tinta(2.5, 2.0, 5.5, 2.3), 0);
}

// A picked bar and its stack take the dialog's label style and hook flag;
// those whose style changed are marked.
TEST_F(ModoArmado, EstiloDeRotuloAsignadoALaPila)
{
    barra_arm_t *b = NULL;
    array_t *fila = alineacion_con_barra(&b);
    ali_forj_t *ali = ((alivta_t *)fil_componente(fila, 1))->ali_forjado;
    barra_arm_t *encima = bararmfo_crea(1, 0, 50, 50, 0, 0, 2, 1, 0, 0, 3.0, 5.0, 1, 7, FALSO, FALSO, FALSO);
    aliforj_inserta_barra_ordenada(encima, ali);
    opfichar_asigna_rotulo_dialogo(7, 1);
    array_t *sel = arr_Crear(0, elem_PUNTERO, 0);
    fil_insertar(sel, 1, b);
    opfichar_rotula_seleccion(sel, fila);
    EXPECT_EQ(fil_componentes(sel), 0);
    for (const barra_arm_t *x : {b, encima}) {
        EXPECT_EQ(x->rotulo, 7);
        EXPECT_TRUE(x->acotar_patillas);
    }
    EXPECT_EQ(opfichar_num_marcadas(), 1);   // the upper bar had style 7 already
    arr_DestruirPunteros(sel, NULL);
    opfichar_reinicia();
    arr_DestruirPunteros(fila, alivta_libera_v);
}

namespace {

int s_grabadas = 0;
void graba_planta(planta_uni_t *) { s_grabadas++; }


}   // namespace

// A floor sheet's negative bars: nothing without a bar layer, without the
// group's reinforcement file or without a one-way panel; with all three,
// the floor saved first and the file's bars drawn along their alignment,
// nothing past them.
TEST_F(ModoArmado, LosNegativosDeUnaHojaDePlanta)
{
    armserv_t t = *armserv_tabla();
    t.graba_planta = graba_planta;
    armserv_registra(&t);
    s_grabadas = 0;
    const punto_t o = {-1.0, -1.0}, e = {9.0, 6.0};
    esc_CambiaVentanaPantalla(&o, &e);
    vplan_salida_t *s = vplan_salida_actual();
    vplpanta_cambia_ventana_pant(s, 1);
    vplan_define_capa(s, 1, "1", 1, 1, 0, 0);   // the sheet's bar layer
    const uint16_t g = pl_nGrupo_planta(pl_);
    const uint8_t con[5] = {1, 1, 1, 1, 1}, sin[5] = {0, 0, 0, 0, 0};
    const auto dibuja = [&](const uint8_t *capas) {
        pantalla_planta_blanco();
        pua_plano_grupo(s, 1.0, capas, 0.125, 0.09, pl_);
        return pantalla_planta_tinta(3.5, 2.0, 5.5, 2.3);
    };
    panyo_suelto(PANYO_UNIDIR, {4.0, 3.0}, 0.0);
    EXPECT_EQ(dibuja(con), 0) << "no reinforcement file yet";
    prueba_escribe_aru(g, true);
    ASSERT_TRUE(std::filesystem::exists(aru(g)));
    EXPECT_EQ(dibuja(sin), 0) << "a sheet without bar layers";
    EXPECT_EQ(s_grabadas, 0);
    EXPECT_GT(dibuja(con), 0);
    EXPECT_EQ(pantalla_planta_tinta(6.8, 2.0, 7.8, 2.3), 0);   // past the bar's end
    EXPECT_EQ(s_grabadas, 1);
    // without a one-way panel the floor has no negative bars to show
    panyo_t *pa = static_cast<panyo_t *>(l_dato(l_ultimo(pl_->panyos)));
    pa->tipo_panyo = PANYO_LOSA;
    EXPECT_EQ(dibuja(con), 0);
    pa->tipo_panyo = PANYO_UNIDIR;
    EXPECT_EQ(s_grabadas, 1);
}
