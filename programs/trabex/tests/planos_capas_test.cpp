// The layer command of the plan selection dialog as a user meets it, on the
// example job's floor mode: the drawings row opens the selection dialog,
// its layers button asks for the table (the common one or an offered
// kind's) and the floor plans' layers open in the layer dialog.  Accepted,
// the kind's overrides are written to PLANTA.CAP; cancelled, nothing is.
// Headless and on X11.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dlgcapa.h"
#include "dlgselpl.h"
#include "plat_entrada.h"
#include "planos.h"
#include "prueba_perifericos.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "tipopl.h"
#include "velkcapa.h"
#include "ventanas_sesion.h"

namespace {

const int16_t S = DLGSELPL_DIALOGO, C = DLGCAPA_DIALOGO;

class TrabexPlanosCapas : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    std::filesystem::path cap;
    void SetUp() override
    {
        SesionEjemplo::SetUp();
        prueba_instala_perifericos(unidad);
        cap = unidad.en("usr/VELK/PLANOS/PLANTA.CAP");
        std::filesystem::remove(cap);
    }
    // The floor plans' layers (the first offered kind: option 1 after the
    // common table) opened from the drawings row.
    static GuionSesion abre()
    {
        GuionSesion g;
        g.registro(en_menu(1)).menu(22, 53);
        g.clic_item(S, DLGSELPL_CAPAS).clic_item(-1, 1);
        return g;
    }
    // A cell of item 2 clicked at x (hundredths of the cells' window) of
    // its top line, then keys typed into its edit, ended with Enter.
    static void celda(GuionSesion &g, int x, const std::string &texto)
    {
        g.clic_celdas(C, DLGCAPA_COMPONENTES, x, 1, 100, 100);
        const std::string camino = "4\t" + std::to_string(DLGCAPA_COMPONENTES + 1000) + "\t100\t101\t100";
        std::string r;
        auto tecla = [&](uint32_t vk) {
            r += "t\t" + std::to_string(C) + "\t" + camino + "\t256\t" + std::to_string(vk) + "\t1\t0\t0\t\n";
            r += "t\t" + std::to_string(C) + "\t" + camino + "\t257\t" + std::to_string(vk) + "\t3221225473\t0\t0\t\n";
        };
        for (unsigned char c : texto) tecla(c);
        tecla(13);
        g.registro(r);
    }
    static void cierra(GuionSesion &g) { g.clic_cancelar(S).registro(fuera_de_menus()).cierra().clic_aceptar(-1); }
    // A stored PLANTA.CAP naming the layer of every code up to 2500 "C"
    // and its code (the codes a kind lacks are skipped on reading), so that
    // every floor-plan component has a name the dialog takes; written with
    // LF line ends (the program writes CR-LF).
    static std::string capas_guardadas()
    {
        const int n = 2500;
        std::string s = "0;\tVersion\nPlanta\n" + std::to_string(n) + ";\tNombres de capas definidas por el usuario\n";
        for (int k = 1; k <= n; k++) s += std::to_string(k) + ";\tx\nC" + std::to_string(k) + "\n";
        return s + "0;\tColores definidos por el usuario\n";
    }
};

// The catalog's default layer names hold blanks and accented letters: a
// fresh installation's dialog, a colour changed, is accepted with no name
// refused, and the kind's PLANTA.CAP is written with the colour.
TEST_P(TrabexPlanosCapas, LosNombresPorDefectoSeAceptanYSeGraban)
{
    VENTANAS_DE_SESION(GetParam());
    GuionSesion g = abre();
    celda(g, 94, "77");   // the first component's colour, its default name kept
    g.clic_aceptar(C);
    cierra(g);
    ResultadoSesion r = corre(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no v\xA0lido"), std::string::npos) << r.ficheros[MENSAJES];
    ASSERT_TRUE(std::filesystem::exists(cap));
    const std::string escrito = UnidadPrueba::lee(cap);
    EXPECT_NE(escrito.find("\r\n1;\tColores definidos por el usuario\r\n"), std::string::npos) << escrito;
    EXPECT_EQ(escrito.substr(escrito.size() - 4), "77\r\n");
}

// With stored names the dialog takes: a cancel leaves the file byte-equal;
// the first component's colour and layer name typed in their cells and
// accepted, the kind's overrides are written again (CR-LF) with both.
TEST_P(TrabexPlanosCapas, AceptadoGrabaLasCapasDelTipo)
{
    VENTANAS_DE_SESION(GetParam());
    const std::string guardado = capas_guardadas();
    ASSERT_NE(guardado.find("C349"), std::string::npos);
    UnidadPrueba::escribe(cap, guardado);
    {
        GuionSesion g = abre();
        g.clic_cancelar(C);
        cierra(g);
        ResultadoSesion r = corre(g, GetParam());
        ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
        EXPECT_EQ(UnidadPrueba::lee(cap), guardado);
    }
    GuionSesion g = abre();
    celda(g, 94, "77");      // the first component's colour
    celda(g, 70, "NUEVA");   // and its layer's name (keys unshifted: "nueva")
    g.clic_aceptar(C);
    cierra(g);
    ResultadoSesion r = corre(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no v\xA0lido"), std::string::npos) << r.ficheros[MENSAJES];
    const std::string escrito = UnidadPrueba::lee(cap);
    EXPECT_NE(escrito, guardado);
    EXPECT_NE(escrito.find("C349\r\n"), std::string::npos) << escrito;
    EXPECT_NE(escrito.find("\r\nnueva\r\n"), std::string::npos) << escrito.substr(0, 400);
    EXPECT_EQ(escrito.find("C347"), std::string::npos);   // renamed
    // one colour override: the first component's
    const size_t colores = escrito.find("\r\n1;\tColores definidos por el usuario\r\n");
    ASSERT_NE(colores, std::string::npos) << escrito;
    EXPECT_NE(escrito.find("\r\n347;\t", colores), std::string::npos) << escrito.substr(colores);
    EXPECT_EQ(escrito.substr(escrito.size() - 4), "77\r\n");
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexPlanosCapas, ::testing::Values("headless", "x11"));

}   // namespace
