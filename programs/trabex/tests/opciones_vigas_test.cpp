// TRABEX driven through recorded sessions on the example job: the job
// options row of the second menu opens the groups that edit the job's beam
// options (the negative-redistribution values, the reinforcement of beams,
// the torsion stiffness coefficients, the torsion factor), a value is typed
// anew, the dialog
// accepted and the question on keeping it as the code's default answered
// yes.  Checked on the job file the program leaves and on the installed beam
// options of the job's code; no "not available" box.  The groups of the
// program's default parameters (the two-way choice, the skin bars, the
// stirrup selection) and the deflection coefficients: what is accepted is in
// paramvar.uni after the exit, and a changed default survives a restart.
// Headless and, where Xvfb is installed, on X11.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "dgflecha.h"
#include "dopj.h"
#include "obra.h"
#include "opccalc.h"
#include "opcflo.h"
#include "plat_entrada.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkdir.h"
#include "velkstr.h"
#include "ventanas_sesion.h"

namespace {

struct grupo_t {
    const char *nombre;
    int16_t grupo, dialogo, item, otro;   // the group, its dialog, the item typed, the item given the focus
    const char *tecleado;
    double valor;
    std::function<double(const opcVigas_t &)> campo;
};

const grupo_t GRUPOS[] = {
    {"redistribucion", 5, OPA_DIALOGO_LONGITUDES, 1, 0, "0.2", 0.2,
     [](const opcVigas_t &o) { return o.coefs_redistribucion_de_negativos.coef_RedistribucionNegativosForjado; }},
    {"armado", 7, DOPJ_DIALOGO_ARMADO, ET_CMPOPJ, ET_CMNOPJ, "1.5", 1.5,
     [](const opcVigas_t &o) { return o.coefs_armado_de_jacenas.coef_ParaMultiplicarEsfuerzos_de_Positivos; }},
    {"torsion", 11, DOPJ_DIALOGO_TORSION, 10, 8, "0.3", 0.3,
     [](const opcVigas_t &o) { return o.torsion_largas; }},
    {"armado_torsion", 12, DOPJ_DIALOGO_ARMADO_TORSION, DOPJ_ITEM_ARMADO_TORSION, -1, "0.5", 0.5,
     [](const opcVigas_t &o) { return o.consideracion_torsion; }},
};

class TrabexOpcionesVigas : public SesionEjemplo,
                            public ::testing::WithParamInterface<std::tuple<const char *, grupo_t>> {
protected:
    int norma_ = 0;
    void SetUp() override
    {
        SesionEjemplo::SetUp();
        ASSERT_TRUE(con_obra_ejemplo([&](const obra_t &o) { norma_ = o.normaHorm; }));
        borra_defectos();
    }
    void borra_defectos()
    {
        char *f = opccalc_nombre_opcvigas(norma_);
        vdir_borra_fichero(f);
        cad_libera(f);
    }
    static GuionSesion sesion(const grupo_t &c)
    {
        GuionSesion g;
        g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);   // the pointer off the drawing: the box not offered again
        g.registro(en_menu(1)).menu(23, 54).clic_item(-1, c.grupo);
        g.clic_item(c.dialogo, c.item).tecla_item(c.dialogo, c.item, PLAT_VK_END);
        for (int i = 0; i < 12; i++) g.tecla_item(c.dialogo, c.item, PLAT_VK_BACK);
        g.teclas_item(c.dialogo, c.item, c.tecleado);
        if (c.otro >= 0) g.clic_item(c.dialogo, c.otro);
        g.clic_aceptar(c.dialogo);
        g.clic_aceptar(-1);   // the question: yes
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
};

TEST_P(TrabexOpcionesVigas, ValorCambiadoQuedaEnLaObraYEnLosDefectos)
{
    const char *ventanas = std::get<0>(GetParam());
    const grupo_t &c = std::get<1>(GetParam());
    VENTANAS_DE_SESION(ventanas);
    double antes = 0;
    ASSERT_TRUE(con_obra_ejemplo([&](const obra_t &o) { antes = c.campo(*o.datosRes.opcVigas); }));
    ASSERT_NE(antes, c.valor);
    ResultadoSesion r = corre(sesion(c), ventanas);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_TRUE(con_obra_ejemplo([&](const obra_t &o) { EXPECT_DOUBLE_EQ(c.campo(*o.datosRes.opcVigas), c.valor); }));
    opcVigas_t *def = opccalc_lee_opcvigas(norma_, NULL);
    ASSERT_NE(def, nullptr);
    EXPECT_DOUBLE_EQ(c.campo(*def), c.valor);
    opccalc_libera_opcvigas(def);
    borra_defectos();
}

INSTANTIATE_TEST_SUITE_P(Grupos, TrabexOpcionesVigas,
                         ::testing::Combine(::testing::Values("headless", "x11"), ::testing::ValuesIn(GRUPOS)),
                         [](const auto &i) {
                             return std::string(std::get<0>(i.param)) + "_" + std::get<1>(i.param).nombre;
                         });

// Line n (from 1) of the program's defaults file in the drive's root, its
// tab and line end dropped; empty when the file or the line is missing.
std::string linea_defectos(const UnidadPrueba &unidad, int n)
{
    std::ifstream f(unidad.en("paramvar.uni"), std::ios::binary);
    std::string l;
    for (int i = 1; i <= n && std::getline(f, l); i++)
        if (i == n) {
            while (!l.empty() && (l.back() == '\r' || l.back() == '\t')) l.pop_back();
            return l;
        }
    return "";
}

struct defecto_t {
    const char *nombre;
    int16_t grupo;
    std::function<void(GuionSesion &)> pasos;   // in the group's dialog
    int linea;
    const char *valor;
};

// A number typed anew in an item of dialog d.
void reescribe(GuionSesion &g, int16_t d, int16_t item, const char *t)
{
    g.clic_item(d, item).tecla_item(d, item, PLAT_VK_END);
    for (int i = 0; i < 6; i++) g.tecla_item(d, item, PLAT_VK_BACK);
    g.teclas_item(d, item, t);
}

const defecto_t DEFECTOS[] = {
    {"ucort_1", 8, [](GuionSesion &g) { g.clic_item(DOPJ_DIALOGO_UCORT, 1).clic_aceptar(DOPJ_DIALOGO_UCORT); },
     DOPJ_LINEA_UCORT, "1"},
    {"ucort_0", 8, [](GuionSesion &g) { g.clic_item(DOPJ_DIALOGO_UCORT, 0).clic_aceptar(DOPJ_DIALOGO_UCORT); },
     DOPJ_LINEA_UCORT, "0"},
    {"piel", 9,
     [](GuionSesion &g) {
         reescribe(g, DOPJ_DIALOGO_ARMPIEL, 10, "45");
         g.clic_item(DOPJ_DIALOGO_ARMPIEL, 13).clic_aceptar(DOPJ_DIALOGO_ARMPIEL);
     },
     dopj_linea_armpiel(10), "45"},
    {"estribos", 10,
     [](GuionSesion &g) {
         g.clic_item(DOPJ_DIALOGO_ESTRIBOS, 3).clic_item(DOPJ_DIALOGO_ESTRIBOS, 7);
         g.clic_aceptar(DOPJ_DIALOGO_ESTRIBOS);
     },
     DOPJ_LINEA_ESTRIBOS, "21"},
};

class TrabexDefectos : public SesionEjemplo,
                       public ::testing::WithParamInterface<std::tuple<const char *, defecto_t>> {};

TEST_P(TrabexDefectos, AceptadoQuedaEnLosDefectosDelPrograma)
{
    const char *ventanas = std::get<0>(GetParam());
    const defecto_t &c = std::get<1>(GetParam());
    VENTANAS_DE_SESION(ventanas);
    std::filesystem::remove(unidad.en("paramvar.uni"));
    GuionSesion g;
    g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    g.registro(en_menu(1)).menu(23, 54).clic_item(-1, c.grupo);
    c.pasos(g);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, ventanas);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(linea_defectos(unidad, c.linea), c.valor);
}

INSTANTIATE_TEST_SUITE_P(Grupos, TrabexDefectos,
                         ::testing::Combine(::testing::Values("headless", "x11"), ::testing::ValuesIn(DEFECTOS)),
                         [](const auto &i) {
                             return std::string(std::get<0>(i.param)) + "_" + std::get<1>(i.param).nombre;
                         });

class TrabexFlechas : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {};

// Share 1 of the first formula typed as 60 and the dialog accepted: the
// run ends with 0 and the program's defaults file holds the share (line
// 131).  A second run that changes another default (the two-way choice)
// keeps it: the file was read at the start of the run that wrote it again.
TEST_P(TrabexFlechas, CoeficientesDeFlechaSobrevivenAlReinicio)
{
    VENTANAS_DE_SESION(GetParam());
    std::filesystem::remove(unidad.en("paramvar.uni"));
    const int16_t D = DGFLECHA_DIALOGO;
    GuionSesion g;
    g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    g.registro(en_menu(1)).menu(23, 54).clic_item(-1, 13);
    g.clic_item(D, 39).tecla_item(D, 39, PLAT_VK_END);
    for (int i = 0; i < 6; i++) g.tecla_item(D, 39, PLAT_VK_BACK);
    g.teclas_item(D, 39, "60").clic_item(D, 40);
    g.clic_aceptar(D);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(linea_defectos(unidad, 131), "60.000000");
    GuionSesion h;
    h.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    h.registro(en_menu(1)).menu(23, 54).clic_item(-1, 8);
    h.clic_item(DOPJ_DIALOGO_UCORT, 1).clic_aceptar(DOPJ_DIALOGO_UCORT);
    h.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    r = corre(h, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(linea_defectos(unidad, DOPJ_LINEA_UCORT), "1");
    EXPECT_EQ(linea_defectos(unidad, 131), "60.000000");
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexFlechas, ::testing::Values("headless", "x11"));

}  // namespace
