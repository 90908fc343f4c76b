// TRABEX driven through recorded sessions on the example job: the job
// options row of the second menu opens the groups that edit the job's beam
// options (the negative-redistribution values, the torsion stiffness
// coefficients, the torsion factor), a value is typed anew, the dialog
// accepted and the question on keeping it as the code's default answered
// yes.  Checked on the job file the program leaves and on the installed beam
// options of the job's code; no "not available" box.  The deflection
// coefficients group, a share typed anew and accepted.  Headless and, where Xvfb is installed, on X11.
#include <gtest/gtest.h>

#include <functional>
#include <string>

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

class TrabexFlechas : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {};

// Share 1 of the first formula typed as 60 and the dialog accepted: the
// run reaches every step and ends with 0.  (The values go to the program's
// defaults, which the floor program does not write back at its end yet.)
TEST_P(TrabexFlechas, CoeficientesDeFlechaAceptados)
{
    VENTANAS_DE_SESION(GetParam());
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
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexFlechas, ::testing::Values("headless", "x11"));

}  // namespace
