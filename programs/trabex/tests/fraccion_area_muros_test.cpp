// TRABEX's fraction of a wall piece's area that must comply, reached by a
// recorded session on the example job: the general data of the
// column-entry mode, its steel types (dialog 4114), the calculation page
// of columns (button 25) and its last row, the walls' value box given a
// new percentage and accepted; the rows left, the code's defaults left as
// they were.  The job saved on leaving the mode holds the new fraction
// (headless and, where Xvfb is installed, on X11).  By the same way, the
// bar-length page (button 10) and its waste row: the columns' percentage
// typed in the waste dialog and accepted is stored in the installation's
// waste file (version 4); a value beyond 0..15 typed over it is refused and
// the one before kept.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dgdatgen.h"
#include "mermas.h"
#include "obra.h"
#include "opccalc.h"
#include "plat_entrada.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"

namespace {

class TrabexFraccionArea : public SesionEjemplo {
protected:
    double fraccion()
    {
        double f = -1.;
        con_obra_ejemplo([&](const obra_t &o) {
            if (o.datosRes.opcPil != NULL) f = o.datosRes.opcPil->porcentaje_area_armado2d;
        });
        return f;
    }
    void corre_y_comprueba(const char *ventanas)
    {
        const double antes = fraccion();
        ASSERT_GE(antes, 0.);
        const bool ochenta = std::fabs(antes - 0.8) > 1e-9;
        GuionSesion g;
        abre_tipos_de_acero(g);
        g.clic_item(4114, 25).clic_item(-1, 6);   // the calculation rows, the last one
        g.clic_item(-1, 2).tecla_item(-1, 2, PLAT_VK_END);
        for (int i = 0; i < 12; i++) g.tecla_item(-1, 2, PLAT_VK_BACK);
        g.teclas_item(-1, 2, ochenta ? "80" : "75").clic_aceptar(-1);
        g.clic_aceptar(-1);    // the rows left by their only button
        g.clic_cancelar(-1);   // "#381#": not the code's default
        ResultadoSesion r = cierra_tipos_de_acero_y_corre(g, ventanas);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
        EXPECT_NEAR(fraccion(), ochenta ? 0.8 : 0.75, 1e-9);
    }
};

TEST_F(TrabexFraccionArea, LaFilaDeLosCriteriosCambiaLaFraccion) { corre_y_comprueba("headless"); }

TEST_F(TrabexFraccionArea, LaFilaDeLosCriteriosCambiaLaFraccionEnX11)
{
    VENTANAS_DE_SESION("x11");
    corre_y_comprueba("x11");
}

class TrabexMermas : public SesionEjemplo {
protected:
    // The columns' percentage typed over the one shown: a value beyond 0..15
    // is refused and the one before shown and kept.
    std::string teclea(const char *ventanas, const char *valor)
    {
        GuionSesion g;
        abre_tipos_de_acero(g);
        g.clic_item(4114, 10).clic_item(-1, 1);
        g.clic_item(MERMAS_DIALOGO, 6).tecla_item(MERMAS_DIALOGO, 6, PLAT_VK_END);
        for (int i = 0; i < 8; i++) g.tecla_item(MERMAS_DIALOGO, 6, PLAT_VK_BACK);
        g.teclas_item(MERMAS_DIALOGO, 6, valor).clic_aceptar(MERMAS_DIALOGO);
        g.clic_aceptar(-1);
        ResultadoSesion r = cierra_tipos_de_acero_y_corre(g, ventanas);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
        return UnidadPrueba::lee(unidad.en("usr/VELK/PLANOS/MERMAS.DAT"));
    }
    void corre_y_comprueba(const char *ventanas)
    {
        GuionSesion g;
        abre_tipos_de_acero(g);
        g.clic_item(4114, 10).clic_item(-1, 1);   // the bar-length page, its waste row (the second)
        g.clic_item(MERMAS_DIALOGO, 6).tecla_item(MERMAS_DIALOGO, 6, PLAT_VK_END);
        for (int i = 0; i < 8; i++) g.tecla_item(MERMAS_DIALOGO, 6, PLAT_VK_BACK);
        g.teclas_item(MERMAS_DIALOGO, 6, "12.5").clic_aceptar(MERMAS_DIALOGO);
        g.clic_aceptar(-1);   // the rows left by their only button
        ResultadoSesion r = cierra_tipos_de_acero_y_corre(g, ventanas);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
        const std::string f = UnidadPrueba::lee(unidad.en("usr/VELK/PLANOS/MERMAS.DAT"));
        EXPECT_EQ(f.substr(0, 2), "4;") << f;   // written at version 4
        EXPECT_NE(f.find("12.500000;"), std::string::npos) << f;
        EXPECT_NE(f.find("10.000000;"), std::string::npos) << f;   // the others kept
    }
};

TEST_F(TrabexMermas, LaFilaDeMermasGuardaElPorcentajeDePilares) { corre_y_comprueba("headless"); }

TEST_F(TrabexMermas, UnValorFueraDeRangoMuestraElAnterior)
{
    EXPECT_NE(teclea("headless", "12.5").find("12.500000;\tMermas en pilares"), std::string::npos);
    const std::string f = teclea("headless", "20");
    EXPECT_NE(f.find("12.500000;\tMermas en pilares"), std::string::npos) << f;
    EXPECT_EQ(f.find("20.000000"), std::string::npos) << f;
}

TEST_F(TrabexMermas, UnValorFueraDeRangoMuestraElAnteriorEnX11)
{
    VENTANAS_DE_SESION("x11");
    EXPECT_NE(teclea("x11", "12.5").find("12.500000;\tMermas en pilares"), std::string::npos);
    const std::string f = teclea("x11", "20");
    EXPECT_NE(f.find("12.500000;\tMermas en pilares"), std::string::npos) << f;
    EXPECT_EQ(f.find("20.000000"), std::string::npos) << f;
}

TEST_F(TrabexMermas, LaFilaDeMermasGuardaElPorcentajeDePilaresEnX11)
{
    VENTANAS_DE_SESION("x11");
    corre_y_comprueba("x11");
}

}   // namespace
