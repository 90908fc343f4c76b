// TRABEX on jobs saved before the profile series (version 39) with a steel
// column, written by the tests' writer of old job files from the example
// job, its old profile tables those of the writer's test set.
//
// A steel column that starts as steel needs base-plate data, which files of
// that age do not hold: it takes the default ones (no plate, the anchorage
// zone by default), and the job opens and is saved with them.
//
// A column that turns steel higher up needs no plate: the old job opens,
// takes a beam, is saved at the current version and opens again, with the
// member as it was read, headless and on X11.  Its group files are those
// the program saved once over the steel piece (the writer changes the job's
// file only; the floor program asks to save the group whose column record
// then differs from the job, and the preparing session says yes).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "defperf.h"
#include "descpiez.h"
#include "obra.h"
#include "placas.h"
#include "prueba_bytes.h"
#include "prueba_miembro.h"
#include "prueba_obraver.h"
#include "prueba_sesion.h"
#include "pzmetstr.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkio.h"
#include "ventanas_sesion.h"

namespace {

namespace fs = std::filesystem;

const char *const NO_DISPONIBLE = "no disponible";
const char *const REPORTE = "CONVERSION DE LAS TABLAS DE PERFILES ANTIGUAS";
const char *const OTRA = "\\SESIONES\\DATOS\\OTRA.Q8E";

// The piece the old file is written with: any steel member stands for the
// old reference the writer gives it (old series 0, two channels in a welded
// box, profile 1, UPN120).
miembro_metalico_t *pletina() { return prueba_miembro_crea(10); }   // 0.20 x 0.005
// The job's series, for the profile of a member of a series.
array_t *s_series = NULL;
descr_perfil_t *perfil_de_pieza(const descpiez_t *p) { return descperf_copia(descpiez_piezamet(p)->perfil, s_series); }
void referencia_antigua(const descr_perfil_t *, uint16_t *serie, uint16_t *indice)
{
    *serie = 0;
    *indice = 1;
}
const pov_perfiles_t s_perfiles = {perfil_de_pieza, referencia_antigua, NULL, NULL};

// The job written at version 39 to ruta, with the old tables and the steel
// pieces' old references.
void graba_version_39(const char *ruta, const obra_t &o)
{
    pov_pon_tablas_antiguas(pov_tablas_antiguas_de_prueba);
    pov_pon_perfiles(&s_perfiles);
    s_series = o.datosRes.series_perfiles;
    pov_graba_obra(ruta, &o, 39, FALSO);
    s_series = NULL;
    pov_pon_perfiles(NULL);
    pov_pon_tablas_antiguas(NULL);
}

// The member of the first column's top storey, its record as the member
// writer writes it ("" when the piece is not steel).
std::string registro_miembro(obra_t &o)
{
    const pilar_t &p = o.pilar[0];
    const descpiez_t *pz = p.planta[p.numPlantas - 1].pieza;
    if (descpiez_tipo(pz) != DESCPIEZ_METALICA) return "";
    return escribe([&](FILE *f) { pzmetstr_graba(descpiez_piezamet(pz), o.datosRes.series_perfiles, NULL, f); });
}

class TrabexObraAceroSesion : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    const fs::path q8e = unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.Q8E");

    uint16_t version(const fs::path &p) const
    {
        const std::string b = UnidadPrueba::lee(p);
        return b.size() < 3 ? 0 : (uint16_t)((uint8_t)b[1] | (uint8_t)b[2] << 8);
    }
    // The example job rewritten at version 39 to ruta, the storey planta of
    // its first column steel; its reference in ref.  The walls go inline
    // there, so the walls file of the job's folder dat is put aside.
    bool reescribe_con_acero(const char *ruta, const fs::path &carpeta, uint16_t planta, std::string *ref)
    {
        const bool leida = con_obra_ejemplo([&](obra_t &o) {
            pilar_t &p = o.pilar[0];
            *ref = p.ref;
            planta_pilar_t &s = p.planta[planta < p.numPlantas ? planta : p.numPlantas - 1];
            descpiez_libera(s.pieza, o.datosRes.series_perfiles);
            s.pieza = descpiez_crea_metalica(pletina(), FALSO);
            graba_version_39(ruta, o);
        });
        fs::remove(carpeta / "MUROS.DAT");
        return leida;
    }
};

// ---------------------------------------------------------------- steel start

// The program started on the old job whose first column is steel from its
// first storey: the column gets the default plate data (no plate, the
// anchorage zone by default); the column-entry mode visited (yes to saving
// the group whose column changed), the program left (0), the conversion's
// report the one box; the job saved at the current version, its steel
// start with the default plate data.
TEST_P(TrabexObraAceroSesion, ArrancandoEnLaObraElArranqueDeAceroTomaSuPlaca)
{
    VENTANAS_DE_SESION(GetParam());
    std::string ref;
    ASSERT_TRUE(reescribe_con_acero(OBRA_EJEMPLO, dat, 0, &ref));
    ASSERT_EQ(version(q8e), 39);
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312).clic_aceptar(-1);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam(), SESION_CON_LIMITE);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const std::string &m = r.ficheros[MENSAJES];
    EXPECT_EQ(m.find(NO_DISPONIBLE), std::string::npos) << m;
    EXPECT_NE(m.find(REPORTE), std::string::npos) << m;
    EXPECT_EQ(version(q8e), POV_VERSION_ACTUAL);
    ASSERT_TRUE(con_obra_ejemplo([&](obra_t &o) {
        const pilar_t &p = o.pilar[0];
        EXPECT_EQ(p.ref, ref);
        ASSERT_EQ(descpiez_tipo(p.planta[0].pieza), DESCPIEZ_METALICA);
        ASSERT_NE(p.dat_placa_anclaje, nullptr);
        EXPECT_FALSE(p.dat_placa_anclaje->calcular_placa);
        ASSERT_NE(p.dat_placa_anclaje->anclaje, nullptr);
        EXPECT_TRUE(p.dat_placa_anclaje->anclaje->anchos_por_defecto);
    }));
}

// The same job chosen in the column-entry mode (its first row) while the
// example job is open: it opens in its place, nothing refused (the last
// job named is it).
TEST_P(TrabexObraAceroSesion, ElegidaEnLaEntradaDePilaresSeAbreConSuPlaca)
{
    VENTANAS_DE_SESION(GetParam());
    const fs::path origen = unidad.en("usr/VELK/Q8W/DATOS"), destino = unidad.en("SESIONES/DATOS");
    fs::create_directories(destino / "OTRA.DAT");
    for (auto &e : fs::directory_iterator(origen / "EJEMPLO.DAT")) {
        std::string n = e.path().filename().string();
        if (n.rfind("EJEMPLO.", 0) == 0) n = "OTRA." + n.substr(8);
        fs::copy_file(e.path(), destino / "OTRA.DAT" / n, fs::copy_options::overwrite_existing);
    }
    std::string ref;
    ASSERT_TRUE(reescribe_con_acero(OTRA, destino / "OTRA.DAT", 0, &ref));
    ASSERT_EQ(version(destino / "OTRA.Q8E"), 39);
    fs::remove(unidad.en("usr/VELK/Q8W/ENTPIL2.ULT"));
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(0, 724).clic_item(1111, 7);   // OTRA chosen
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam(), SESION_CON_LIMITE);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const std::string &m = r.ficheros[MENSAJES];
    EXPECT_EQ(m.find(NO_DISPONIBLE), std::string::npos) << m;
    const std::string ult = UnidadPrueba::lee(unidad.en("usr/VELK/Q8W/ENTPIL2.ULT"));
    EXPECT_NE(ult.find("OTRA."), std::string::npos) << ult;
}

// ---------------------------------------------------------------- opened

// The old job with a column that turns steel on its top storey: opened on
// the repeated group, a beam entered and the group saved, the column-entry
// mode visited, the program left (0), the conversion's report the one box;
// the job at the current version with the member as read.  Opened again as
// saved: nothing said, the member the same record byte for byte.
TEST_P(TrabexObraAceroSesion, ConPilarMetalicoEnLoAltoSeAbreEditaGrabaYVuelveAAbrir)
{
    VENTANAS_DE_SESION(GetParam());
    std::string ref;
    ASSERT_TRUE(reescribe_con_acero(OBRA_EJEMPLO, dat, 99, &ref));
    // The groups saved once over the member the old reference gives: into
    // the column-entry mode, yes to saving the group whose column changed.
    GuionSesion prepara;
    prepara.registro(en_menu(0)).menu(3, 312).clic_aceptar(-1);
    prepara.registro(en_menu(0)).menu(30, 745);
    prepara.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(prepara, "headless", SESION_CON_LIMITE);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    std::string miembro;
    ASSERT_TRUE(con_obra_ejemplo([&](obra_t &o) {
        miembro = registro_miembro(o);
        graba_version_39(OBRA_EJEMPLO, o);
    }));
    ASSERT_NE(miembro, "");
    fs::remove(dat / "MUROS.DAT");
    ASSERT_EQ(version(q8e), 39);
    const std::string grupo = UnidadPrueba::lee(dat / "GR002.PLN");

    GuionSesion g;
    g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(4, 2).clic_aceptar(4201);
    g.registro(en_menu(0)).menu(4, 2).clic_en_planta(2.75, 0.0).clic_en_planta(2.75, 5.0);
    g.registro(en_menu(1)).menu(3, 34);
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    r = corre(g, GetParam(), SESION_CON_LIMITE);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const std::string &m = r.ficheros[MENSAJES];
    ASSERT_NE(m.find(REPORTE), std::string::npos) << m;
    EXPECT_EQ(m.find(REPORTE), m.rfind(REPORTE)) << m;
    EXPECT_EQ(m.find(NO_DISPONIBLE), std::string::npos) << m;
    EXPECT_NE(UnidadPrueba::lee(dat / "GR002.PLN"), grupo);
    EXPECT_EQ(version(q8e), POV_VERSION_ACTUAL);
    ASSERT_TRUE(con_obra_ejemplo([&](obra_t &o) { EXPECT_EQ(registro_miembro(o), miembro); }));

    GuionSesion otra;
    otra.registro(en_menu(0)).menu(3, 312);
    otra.registro(en_menu(0)).menu(30, 745);
    otra.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    r = corre(otra, GetParam(), SESION_CON_LIMITE);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES] + r.ficheros[MENSAJES], "");
    EXPECT_EQ(version(q8e), POV_VERSION_ACTUAL);
    ASSERT_TRUE(con_obra_ejemplo([&](obra_t &o) { EXPECT_EQ(registro_miembro(o), miembro); }));
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexObraAceroSesion, ::testing::Values("headless", "x11"));

}  // namespace
