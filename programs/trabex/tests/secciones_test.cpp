// TRABEX driven through a recorded session of the sections row on the
// example job's repeated floor group (2): an unnamed section with its slabs
// drawn whole and its dimensions, and a dimension line, drawn across the
// floor; the references operation then shows them (the build of TRABEX
// that pictures that operation while it runs), and the group file read back
// holds both lines with their styles.  Places away from the facade y = 15.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>

#include "fichplan.h"
#include "fobra.h"
#include "lineas.h"
#include "obra.h"
#include "planta.h"
#include "plat_png.h"
#include "progvar.h"
#include "prueba_sesion.h"
#include "prueba_sesion_captura.h"
#include "prueba_trabex.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkstr.h"

namespace {

const char *const ZONAS = CONF_CAPTURA_ZONAS;
const char *const CAPTURA = CONF_CAPTURA_PNG;
const char *const ERRORES = "\\usr\\VELK\\BRALDEN\\ERR_TEST.LST";
const char *const MENSAJES = "\\usr\\VELK\\BRALDEN\\MENSAJES.LST";
const char *const REFERENCIAS_PNG = PRUEBA_CAPTURA_REFERENCIAS_PNG;
const char *const REFERENCIAS_ZONAS = PRUEBA_CAPTURA_REFERENCIAS_ZONAS;
const std::filesystem::path DATOS_EJEMPLO = "usr/VELK/Q8W/DATOS";

ResultadoSesion ejecuta(const UnidadPrueba &unidad, const GuionSesion &g, const char *programa)
{
    UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
    EntornoPrueba entorno("VELKTEST", "1");
    entorno.pon(CONF_CAPTURA, "1");
    return prueba_ejecuta_programa(unidad, programa, {"EJEMPLO", "/G:2"},
                                   {ERRORES, MENSAJES, ZONAS, CAPTURA, REFERENCIAS_ZONAS}, "headless");
}

// A click of the second button (cancel) in the drawing zone at a model point.
void anula_en(GuionSesion &g, double x, double y)
{
    const std::string p = std::to_string(x) + "\t" + std::to_string(y) + "\t";
    g.registro("V\t1\t0\t0\t" + p + p + "1\t0\t\n").clic(1, 1, '2');
}

planta_uni_t *lee_grupo(uint16_t n)
{
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica("\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E");
    if (!obra_lee(&vdefObra, NULL)) return NULL;
    progEje = PUNIDIR;
    planta_uni_t *pl = fpl_lee_grupo(n, 0);
    progEje = 0;
    return pl;
}

// The picture of the references operation and the drawing zone's mapping
// (the end-of-run zones' format).
struct Pantalla {
    plat_imagen_t *img = nullptr;
    int cx = 0, cy = 0, ancho = 0, alto = 0;
    double x0 = 0, y0 = 0, ppm = 0;
    uint32_t fondo = 0;
    Pantalla(const std::string &zonas, const char *png, std::pair<double, double> fuera)
    {
        std::istringstream z(zonas);
        std::string nombre;
        int mx, my, mw, mh, lx, ly, lw, lh, px, py, pw, ph;
        if (!(z >> nombre >> mx >> my >> mw >> mh >> nombre >> lx >> ly >> lw >> lh >> nombre >> px >> py >> pw >> ph >>
              x0 >> y0 >> ppm >> nombre >> cx >> cy >> ancho >> alto))
            return;
        img = plat_png_lee(png);
        if (img != nullptr) fondo = color(fuera.first, fuera.second);
    }
    ~Pantalla()
    {
        if (img != nullptr) plat_imagen_libera(img);
    }
    std::pair<int, int> pixel(double x, double y) const
    {
        return {cx + (int)std::lround(x0 + x * ppm), cy + alto - 1 - (int)std::lround(y0 + y * ppm)};
    }
    uint32_t color(double x, double y) const
    {
        const auto p = pixel(x, y);
        return img->pixeles[p.second * img->ancho + p.first];
    }
    // pixels other than the background in the model box
    int tinta(double xa, double ya, double xb, double yb) const
    {
        const auto a = pixel(xa, yb), b = pixel(xb, ya);
        int n = 0;
        for (int j = std::max(a.second, 0); j <= std::min(b.second, img->alto - 1); j++)
            for (int i = std::max(a.first, 0); i <= std::min(b.first, img->ancho - 1); i++)
                n += img->pixeles[j * img->ancho + i] != fondo;
        return n;
    }
};

class TrabexSecciones : public UnidadTrabex {};

// The sections row of the second menu: its dialog with unnamed sections
// (item 5) whose slabs are drawn whole (item 7), dimensions on (item 14 as
// it starts), a new section (item 0) along y = 2.5 from outside the floor;
// a right click brings the dialog back at the next event: a new dimension
// line (item 1) along y = 7.5, then the dialog again and Cancel; the references operation shown over the
// floor; the program left through the exit question, which saves the group.
// The picture of the references shows the section's first depth
// dimension left of the facade beam x = 0, below the line, where the cut
// itself draws nothing; the group file holds the section with style 2
// (whole, with dimensions) and the dimension line.
TEST_F(TrabexSecciones, SeccionConCotasYLineaDeCotas)
{
    GuionSesion g;
    g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    g.registro(en_menu(1)).menu(25, 517).clic_item(286, 5).clic_item(286, 7).clic_item(286, 0);
    g.clic_en_planta(-0.8, 2.5).clic_en_planta(12.0, 2.5);
    anula_en(g, 6.0, 12.0);
    g.puntero_en_planta(6.0, 12.5).clic_item(286, 1);
    g.clic_en_planta(-0.8, 7.5).clic_en_planta(12.0, 7.5);
    anula_en(g, 6.0, 12.0);
    g.puntero_en_planta(6.0, 12.5).clic_cancelar(286);
    g.ventana(-2.0, 0.0, 9.3, 6.87, 100.0);
    g.registro(en_menu(1)).menu(21, 52).puntero_en_planta(3.0, 3.5).puntero_en_planta(3.0, 3.6);
    g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);

    const std::filesystem::path copia = unidad.en("COPIA_EJEMPLO");
    std::filesystem::copy(unidad.en(DATOS_EJEMPLO), copia, std::filesystem::copy_options::recursive);
    {
        ResultadoSesion r = ejecuta(unidad, g, TRABEX_CAPTURAS);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[MENSAJES].find("disponible"), std::string::npos) << r.ficheros[MENSAJES];
        Pantalla p(r.ficheros[REFERENCIAS_ZONAS], REFERENCIAS_PNG, {-1.8, 3.8});
        ASSERT_NE(p.img, nullptr) << r.ficheros[REFERENCIAS_ZONAS];
        // left of the beam x = 0 (its face at most 0.2 from the axis), below
        // the line: the depth dimension and its value; nothing above it
        EXPECT_GT(p.tinta(-0.5, 1.7, -0.22, 2.45), 0);
        EXPECT_EQ(p.tinta(-0.75, 2.6, -0.22, 3.4), 0);
    }
    std::filesystem::remove_all(unidad.en(DATOS_EJEMPLO));
    std::filesystem::rename(copia, unidad.en(DATOS_EJEMPLO));

    ResultadoSesion r = ejecuta(unidad, g, TRABEX_PROGRAMA);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    planta_uni_t *pl = lee_grupo(2);
    ASSERT_NE(pl, nullptr);
    ASSERT_NE(pl_lineasSec(pl), nullptr);
    ASSERT_EQ(arr_GetNumElementos(pl_lineasSec(pl)), 2u);
    const linea_sec_t *s1 = static_cast<const linea_sec_t *>(arr_GetPuntero(pl_lineasSec(pl), 0));
    const linea_sec_t *s2 = static_cast<const linea_sec_t *>(arr_GetPuntero(pl_lineasSec(pl), 1));
    EXPECT_EQ(s1->tipo, LS_SECCION_ABATIDA);
    EXPECT_EQ(s1->estilo, 2);
    EXPECT_NEAR(s1->org.y, 2.5, 0.05);
    EXPECT_EQ(s2->tipo, LS_COTA);
    EXPECT_NEAR(s2->org.y, 7.5, 0.05);
    pl_borra(pl);
    obra_libera(&vdefObra);
}

}   // namespace
