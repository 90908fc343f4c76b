// The dimension rows of TRABEX's column-entry mode, driven by recorded
// sessions on the example job, checked on the mode's last screen picture
// and the saved job: the plan opens without the job's dimension chains; the
// display row (20) shows and hides them; the dimension-editing row (17)
// started while they are hidden shows them, and leaving it changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>

#include "convers.h"
#include "cotas.h"
#include "fobra.h"
#include "obra.h"
#include "plat_png.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkstr.h"
#include "ventanas_sesion.h"

namespace {

const char *const NO_DISPONIBLE = "no disponible";
const char *const EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";

// The last picture of a run and the drawing zone's mapping.
class Captura {
public:
    explicit Captura(ResultadoSesion &r)
    {
        if (!r.ficheros.count(CONF_CAPTURA_PNG) || !r.ficheros.count(CONF_CAPTURA_ZONAS)) return;
        std::istringstream z(r.ficheros[CONF_CAPTURA_ZONAS]);
        std::string n;
        int mx, my, mw, mh, lx, ly, lw, lh, px, py, pw, ph;
        if (!(z >> n >> mx >> my >> mw >> mh >> n >> lx >> ly >> lw >> lh)) return;
        if (!(z >> n >> px >> py >> pw >> ph >> x0_ >> y0_ >> ppm_ >> n >> cx_ >> cy_ >> ancho_ >> alto_)) return;
        img_ = plat_png_lee(CONF_CAPTURA_PNG);
    }
    ~Captura()
    {
        if (img_ != nullptr) plat_imagen_libera(img_);
    }
    bool leida() const { return img_ != nullptr; }
    // Pixels other than the background in the
    // model box (x0, y0)-(x1, y1).
    int tinta(double x0, double y0, double x1, double y1) const
    {
        const int i0 = cx_ + (int)std::lround(x0_ + x0 * ppm_), i1 = cx_ + (int)std::lround(x0_ + x1 * ppm_);
        const int j1 = cy_ + alto_ - 1 - (int)std::lround(y0_ + y0 * ppm_);
        const int j0 = cy_ + alto_ - 1 - (int)std::lround(y0_ + y1 * ppm_);
        // the background: the middle of the first bay, where nothing is drawn
        const int fi = cx_ + (int)std::lround(x0_ + 2.75 * ppm_), fj = cy_ + alto_ - 1 - (int)std::lround(y0_ + 2.5 * ppm_);
        const uint32_t fondo = img_->pixeles[fj * img_->ancho + fi];
        int n = 0;
        for (int j = j0; j <= j1; j++)
            for (int i = i0; i <= i1; i++)
                n += i >= 0 && j >= 0 && i < img_->ancho && j < img_->alto && img_->pixeles[j * img_->ancho + i] != fondo;
        return n;
    }

private:
    plat_imagen_t *img_ = nullptr;
    int cx_ = 0, cy_ = 0, ancho_ = 0, alto_ = 0;
    double x0_ = 0, y0_ = 0, ppm_ = 0;
};

class TrabexCotas : public UnidadEjemplo {
protected:
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas = "headless")
    {
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon("MENUPRUEBA", "1");
        entorno.pon(CONF_CAPTURA, "1");
        return prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/G:2"},
                                       {ERRORES, MENSAJES, CONF_CAPTURA_ZONAS, CONF_CAPTURA_PNG}, ventanas);
    }
    // The point of column ref in the saved job, (NAN, NAN) when missing.
    std::pair<double, double> punto_pilar(const char *ref)
    {
        std::pair<double, double> r{NAN, NAN};
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, FALSO);
        vdefObra.nombre = cad_duplica(EJEMPLO);
        if (obra_lee(&vdefObra, NULL))
            for (uint16_t i = 0; i < vdefObra.numPilares; i++)
                if (vdefObra.pilar[i].ref != NULL && strcmp(vdefObra.pilar[i].ref, ref) == 0)
                    cota_xy_punto(vdefObra.pilar[i].punto, &vdefObra.puntos->PunBase, &r.first, &r.second);
        obra_libera(&vdefObra);
        return r;
    }
};

// The mode entered, the rows given chosen in turn, the window closed in the
// mode (which saves the job).
GuionSesion guion(std::initializer_list<std::pair<int, uint16_t>> filas)
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    for (auto [fila, texto] : filas) g.registro(en_menu(0)).menu(fila, texto);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    return g;
}

// Every coordinate in use has its guide line across the plan: between the
// columns P1 (0, 0) and P2 (5.5, 0) only the guide line y = 0 is drawn on
// y = 0.
TEST_F(TrabexCotas, LaFilaDeCotasLasOcultaYLaDeEdicionLasMuestra)
{
    struct Caso {
        const char *nombre;
        std::initializer_list<std::pair<int, uint16_t>> filas;
        bool vistas;
    } casos[] = {
        {"al entrar", {}, true},
        {"ocultas", {{20, 740}}, false},
        {"ocultas y mostradas", {{20, 740}, {20, 740}}, true},
        {"la edicion las muestra", {{20, 740}, {17, 738}}, true},
    };
    for (const Caso &c : casos) {
        ResultadoSesion r = corre(guion(c.filas));
        EXPECT_EQ(r.codigo, 0) << c.nombre << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
        Captura k(r);
        ASSERT_TRUE(k.leida()) << c.nombre;
        EXPECT_EQ(k.tinta(1.0, -0.05, 4.5, 0.05) > 0, c.vistas) << c.nombre;   // the guide line y = 0
        auto p = punto_pilar("P2");   // nothing edited
        EXPECT_NEAR(p.first, 5.5, 1e-9) << c.nombre;
    }
}

// The same on an X server: shown at start, hidden by the row.
TEST_F(TrabexCotas, LaFilaDeCotasEnX11)
{
    VENTANAS_DE_SESION("x11");
    for (bool ocultas : {false, true}) {
        ResultadoSesion r = corre(ocultas ? guion({{20, 740}}) : guion({}), "x11");
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        Captura k(r);
        ASSERT_TRUE(k.leida());
        EXPECT_EQ(k.tinta(1.0, -0.05, 4.5, 0.05) > 0, !ocultas);
    }
}

}   // namespace
