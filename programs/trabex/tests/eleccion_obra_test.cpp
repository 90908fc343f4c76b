// TRABEX's column-entry mode choosing another job with its first row: a
// copy of the example job without its last column, in the session's job
// folder, opened from the job file dialog while the mode shows the example
// job; the mode then shows the copy's plan (its dimension points hidden),
// and the window closed saves the copy and names it the last job.  A copy
// that the program refuses (its first column piece steel) is said and left
// as it was, and the mode goes on with the example job.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cotas.h"
#include "fobra.h"
#include "obra_metalica.h"
#include "obra.h"
#include "obragrup.h"
#include "obrapil.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkstr.h"
#include "ventanas_sesion.h"

namespace {

const char *const NO_DISPONIBLE = "no disponible";
const char *const OTRA = "\\SESIONES\\DATOS\\OTRA.Q8E";

class TrabexEleccionObra : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    // The example job copied as OTRA into the session's folder, its last
    // column taken away; the columns' points it keeps, and the one it lost.
    void copia_sin_ultimo_pilar()
    {
        namespace fs = std::filesystem;
        const fs::path origen = unidad.en("usr/VELK/Q8W/DATOS"), destino = unidad.en("SESIONES/DATOS");
        fs::create_directories(destino / "OTRA.DAT");
        fs::copy_file(origen / "EJEMPLO.Q8E", destino / "OTRA.Q8E", fs::copy_options::overwrite_existing);
        for (auto &e : fs::directory_iterator(origen / "EJEMPLO.DAT")) {
            std::string n = e.path().filename().string();
            if (n.rfind("EJEMPLO.", 0) == 0) n = "OTRA." + n.substr(8);
            fs::copy_file(e.path(), destino / "OTRA.DAT" / n, fs::copy_options::overwrite_existing);
        }
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, FALSO);
        vdefObra.nombre = cad_duplica(OTRA);
        ASSERT_TRUE(obra_lee(&vdefObra, NULL));
        ASSERT_EQ(vdefObra.numPilares, 12);
        for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
            double x = 0, y = 0;
            cota_xy_punto(vdefObra.pilar[i].punto, &vdefObra.puntos->PunBase, &x, &y);
            (i + 1 < vdefObra.numPilares ? quedan_ : quitado_).push_back({x, y});
        }
        obra_borra_pilar(&vdefObra, (uint16_t)(vdefObra.numPilares - 1));
        obra_graba(&vdefObra);
        obra_libera(&vdefObra);
    }
    std::vector<std::pair<double, double>> quedan_, quitado_;
};

TEST_P(TrabexEleccionObra, LaPrimeraFilaAbreOtraObraYLaMuestra)
{
    VENTANAS_DE_SESION(GetParam());
    copia_sin_ultimo_pilar();
    ASSERT_EQ(quitado_.size(), 1u);
    std::filesystem::remove(unidad.en("usr/VELK/Q8W/ENTPIL2.ULT"));
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(0, 724).clic_item(1111, 7);   // the folder's one job, opened
    g.registro(en_menu(0)).menu(20, 740);   // the dimension points hidden: the columns alone
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam(), SESION_CAPTURA);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    const std::string ult = UnidadPrueba::lee(unidad.en("usr/VELK/Q8W/ENTPIL2.ULT"));
    EXPECT_NE(ult.find("\\SESIONES\\DATOS\\OTRA."), std::string::npos) << ult;

    CapturaPlano c(r);
    ASSERT_TRUE(c.leida());
    for (auto [px, py] : quedan_) EXPECT_TRUE(c.tinta(px, py)) << px << " " << py;
    EXPECT_FALSE(c.tinta(quitado_[0].first, quitado_[0].second)) << "la columna que la copia no tiene";
}
// The chosen job refused: one box says so, the copy's files are as they
// were, the example job stays open (the column the copy lacks still drawn)
// and is the last job the window's close leaves, its file as it was.
TEST_P(TrabexEleccionObra, UnaObraRehusadaDejaLaObraAbierta)
{
    VENTANAS_DE_SESION(GetParam());
    namespace fs = std::filesystem;
    copia_sin_ultimo_pilar();
    ASSERT_EQ(quitado_.size(), 1u);
    const fs::path otra = unidad.en("SESIONES/DATOS/OTRA.Q8E");
    ASSERT_TRUE(prueba_obra_con_pilar_metalico(otra));
    std::map<fs::path, std::string> antes;
    for (const fs::path &p : {otra, unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.Q8E")}) antes[p] = UnidadPrueba::lee(p);
    for (auto &e : fs::directory_iterator(unidad.en("SESIONES/DATOS/OTRA.DAT"))) antes[e.path()] = UnidadPrueba::lee(e.path());
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(0, 724).clic_item(1111, 7);   // OTRA chosen
    g.registro(en_menu(0)).menu(20, 740);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam(), SESION_CAPTURA);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const std::string &m = r.ficheros[MENSAJES];
    EXPECT_NE(m.find("Error leyendo fichero"), std::string::npos) << m;   // its damaged steel member
    for (const auto &[p, b] : antes) EXPECT_EQ(UnidadPrueba::lee(p), b) << p;
    const std::string ult = UnidadPrueba::lee(unidad.en("usr/VELK/Q8W/ENTPIL2.ULT"));
    EXPECT_NE(ult.find("EJEMPLO."), std::string::npos) << ult;
    CapturaPlano c(r);
    ASSERT_TRUE(c.leida());
    for (auto [px, py] : quedan_) EXPECT_TRUE(c.tinta(px, py)) << px << " " << py;
    EXPECT_TRUE(c.tinta(quitado_[0].first, quitado_[0].second)) << "la columna del ejemplo";
}
INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexEleccionObra, ::testing::Values("headless", "x11"));

}  // namespace

namespace {

// The view box (row 16, a row the menu shows to tests): the plan of a group, then the oblique view up to
// the top group (the group dialog's list, the top group first); the mode
// then draws each column as the line between the levels of its first and
// last groups, projected (x + y, z + y / 2).
class TrabexVistas : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {};

void elige_vista(GuionSesion &g, int opcion, int fila)
{
    const int16_t D = 4118;
    g.registro(en_menu(0)).menu(16, 737).clic_item(-1, (int16_t)(2 + opcion)).clic_aceptar(-1);
    g.clic_item(D, 4).elige_popup(D, 5, (int16_t)fila).clic_aceptar(D);
}

TEST_P(TrabexVistas, ElPlanoDeUnGrupoYLaVistaOblicua)
{
    VENTANAS_DE_SESION(GetParam());
    struct Linea {
        double x, y, z1, z2;
    };
    std::vector<Linea> lineas;
    ASSERT_TRUE(con_obra_ejemplo([&](const obra_t &o) {
        for (uint16_t i = 0; i < o.numPilares; i++) {
            double px = 0, py = 0;
            cota_xy_punto(o.pilar[i].punto, &o.puntos->PunBase, &px, &py);
            lineas.push_back({px, py, obra_cota_grupo(&o, o.pilar[i].gpi), obra_cota_grupo(&o, o.pilar[i].gpf)});
        }
    }));
    ASSERT_EQ(lineas.size(), 12u);
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    elige_vista(g, 1, 2);
    elige_vista(g, 2, 0);
    g.registro(en_menu(0)).menu(20, 740);   // the dimension points hidden
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam(), SESION_CAPTURA | SESION_MENUS_DE_PRUEBA);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    CapturaPlano c(r);
    ASSERT_TRUE(c.leida());
    for (const Linea &l : lineas) {
        ASSERT_GT(l.z2, l.z1);
        const double u = l.x + l.y, v = (l.z1 + l.z2) / 2 + l.y / 2;
        EXPECT_TRUE(c.tinta(u, v, 0.05)) << l.x << " " << l.y;
    }
}
INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexVistas, ::testing::Values("headless", "x11"));

}  // namespace
