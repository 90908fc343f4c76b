// TRABEX driven through recorded editing sessions on the example job, as a
// user edits its repeated floor group and its ground floor: beams entered,
// moved, prolonged and deleted, undone and redone, a panel given another
// floor type, loads entered with their values and moved, groups saved and
// changed, the column references shown, a wall laid over two groups and
// one refused.  Each session is checked on the group files TRABEX writes
// (read back with every link of the floor holding) and on the screen it
// leaves or shows while an operation runs, headless and, where Xvfb is
// installed, on an X11 screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "abacos.h"
#include "apoyo.h"
#include "bidir.h"
#include "bigpilar.h"
#include "cargas.h"
#include "contorno.h"
#include "dibcaset.h"
#include "fichplan.h"
#include "fobra.h"
#include "grupo_ejemplo.h"
#include "murobra.h"
#include "vigageo.h"
#include "obra.h"
#include "panyo.h"
#include "lineas.h"
#include "planta.h"
#include "plat_png.h"
#include "plat_ventana.h"
#include "progvar.h"
#include "prueba_informes.h"
#include "prueba_planta.h"
#include "prueba_sesion.h"
#include "prueba_sesion_captura.h"
#include "prueba_trabex.h"
#include "servidor_x_prueba.h"
#include "trozovig.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkstr.h"
#include "viga.h"
#include "vigueta.h"
#include "plat_entrada.h"
#include "recintos.h"

namespace {

const char *const CAPTURA = CONF_CAPTURA_PNG;
const char *const ZONAS = CONF_CAPTURA_ZONAS;
const char *const ERRORES = "\\usr\\VELK\\BRALDEN\\ERR_TEST.LST";
const char *const MENSAJES = "\\usr\\VELK\\BRALDEN\\MENSAJES.LST";

const char *const REFERENCIAS_PNG = PRUEBA_CAPTURA_REFERENCIAS_PNG;
const char *const REFERENCIAS_ZONAS = PRUEBA_CAPTURA_REFERENCIAS_ZONAS;

// The session replayed by TRABEX (or the build of it that also pictures the
// references operation) on the example job, opened on a group.
ResultadoSesion ejecuta(const UnidadPrueba &unidad, const GuionSesion &g, const char *grupo, const char *ventanas = "headless",
                        const char *programa = TRABEX_PROGRAMA)
{
    UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
    EntornoPrueba entorno("VELKTEST", "1");
    entorno.pon(CONF_CAPTURA, "1");
    return prueba_ejecuta_programa(unidad, programa, {"EJEMPLO", grupo},
                                   {ERRORES, MENSAJES, ZONAS, CAPTURA, REFERENCIAS_ZONAS}, ventanas);
}

// A click of the second button (cancel) in the drawing zone at a model point.
void anula_en(GuionSesion &g, double x, double y)
{
    const std::string p = std::to_string(x) + "\t" + std::to_string(y) + "\t";
    g.registro("V\t1\t0\t0\t" + p + p + "1\t0\t\n").clic(1, 1, '2');
}

// In the load dialog: the kind (0 point, 1 line, 2 surface), its value and
// the load set typed over what the fields show, then "Nuevas".  The value
// field is clicked before the typing, as a user does and as the recorder
// writes it: keys only go to the field that has the focus, and the field
// hands its text to the dialog when it loses the focus.  After the special
// load cases dialog the focus is on the button that opened it, so keys sent
// straight to the value field were never taken.
void valores_de_carga(GuionSesion &g, int tipo, const char *valor, const char *cce)
{
    const int16_t D = 2004;
    g.elige_popup(D, 9, tipo);
    g.clic_item(D, 10).tecla_item(D, 10, PLAT_VK_END);
    for (int i = 0; i < 8; i++) g.tecla_item(D, 10, PLAT_VK_BACK);
    g.teclas_item(D, 10, valor).clic_item(D, 13).tecla_item(D, 13, PLAT_VK_END);
    for (int i = 0; i < 4; i++) g.tecla_item(D, 13, PLAT_VK_BACK);
    g.teclas_item(D, 13, cce).clic_item(D, 1);
}

// The group dialog from the second menu: its list opened at the current
// group, row fila from the top (group 3 first) taken.
void cambia_de_grupo(GuionSesion &g, int fila)
{
    const int16_t D = 4118;
    g.registro(en_menu(1)).menu(0, 31).clic_item(D, 4).tecla_item(D, 5, PLAT_VK_HOME);
    for (int i = 0; i < fila; i++) g.tecla_item(D, 5, PLAT_VK_DOWN);
    g.tecla_item(D, 5, PLAT_VK_RETURN).clic_aceptar(D);
}

// The job read and group n of it read as the floor program reads it;
// NULL when it is not there.  obra_libera(&vdefObra) after pl_borra.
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

void suelta(planta_uni_t *pl)
{
    if (pl != NULL) pl_borra(pl);
    obra_libera(&vdefObra);
}

// The beam from (x0, y0) to (x1, y1), or NULL.
const viga_t *viga_entre(const planta_uni_t *pl, double x0, double y0, double x1, double y1)
{
    for (nodo_lista_t *n = l_primero(pl_vigas(pl)); n != NULL; n = l_siguiente(n, pl_vigas(pl))) {
        const viga_t *vi = (const viga_t *)l_dato(n);
        const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
        if (std::fabs(o->x - x0) < 1e-6 && std::fabs(e->x - x1) < 1e-6 && std::fabs(o->y - y0) < 1e-6 &&
            std::fabs(e->y - y1) < 1e-6)
            return vi;
    }
    return NULL;
}

// The beam from (x, y0) to (x, y1), or NULL.
const viga_t *viga_vertical(const planta_uni_t *pl, double x, double y0, double y1)
{
    return viga_entre(pl, x, y0, x, y1);
}

// The distance of p from the line through a and b, positive on its left
// (seen from a to b).
double a_la_izquierda(const punto_t &p, const punto_t &a, const punto_t &b)
{
    return ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / std::hypot(b.x - a.x, b.y - a.y);
}

// The beam along the line through a and b moved d to its left, its ends
// within 0.3 of a and b (on the columns there), or NULL.
const viga_t *viga_junto_a(const planta_uni_t *pl, const punto_t &a, const punto_t &b, double d)
{
    for (nodo_lista_t *n = l_primero(pl_vigas(pl)); n != NULL; n = l_siguiente(n, pl_vigas(pl))) {
        const viga_t *vi = (const viga_t *)l_dato(n);
        const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
        if (std::hypot(o->x - a.x, o->y - a.y) < 0.3 && std::hypot(e->x - b.x, e->y - b.y) < 0.3 &&
            std::fabs(a_la_izquierda(*o, a, b) - d) < 1e-6 && std::fabs(a_la_izquierda(*e, a, b) - d) < 1e-6)
            return vi;
    }
    return NULL;
}

// The least and the greatest distance to the left of the line through a
// and b of the points of a panel's outer contour.
std::pair<double, double> contorno_a_la_izquierda(const panyo_t *pa, const punto_t &a, const punto_t &b)
{
    double menor = 1e9, mayor = -1e9;
    lista_t *c = pa_contorno_exterior(pa);
    for (nodo_lista_t *n = l_primero(c); n != NULL; n = l_siguiente(n, c)) {
        const double d = a_la_izquierda(*(const punto_t *)l_dato(n), a, b);
        menor = std::min(menor, d);
        mayor = std::max(mayor, d);
    }
    return {menor, mayor};
}

// The wall beams of a floor.
int vigas_muro(const planta_uni_t *pl)
{
    int n = 0;
    for (nodo_lista_t *k = l_primero(pl_vigas(pl)); k != NULL; k = l_siguiente(k, pl_vigas(pl)))
        n += vi_tipo((const viga_t *)l_dato(k)) == VMURO_OBRA;
    return n;
}

// The pieces of all beams of a floor.
int trozos(const planta_uni_t *pl)
{
    int n = 0;
    for (nodo_lista_t *k = l_primero(pl_vigas(pl)); k != NULL; k = l_siguiente(k, pl_vigas(pl)))
        n += vi_num_trozos_viga((const viga_t *)l_dato(k));
    return n;
}

// The panel at a point and the x limits of its outer contour.
panyo_t *panyo_en(planta_uni_t *pl, double x, double y, double *xmin = nullptr, double *xmax = nullptr)
{
    const punto_t p{x, y};
    panyo_t *pa = pa_busca_panyo_en_punto(&p, pl_panyos(pl));
    if (pa != NULL && xmin != nullptr && xmax != nullptr) {
        double ymin, ymax;
        r_limites(xmin, xmax, &ymin, &ymax, pa_contorno_exterior(pa));
    }
    return pa;
}

// The picture TRABEX left and its drawing zone's mapping from the zones file.
struct Pantalla {
    plat_imagen_t *img = nullptr;
    int cx = 0, cy = 0, ancho = 0, alto = 0;
    double x0 = 0, y0 = 0, ppm = 0;
    uint32_t fondo = 0;
    Pantalla(const std::string &zonas, const char *png, punto_t fuera = {-0.5, -0.5})
    {
        std::istringstream z(zonas);
        std::string nombre;
        int mx, my, mw, mh, lx, ly, lw, lh, px, py, pw, ph;
        if (!(z >> nombre >> mx >> my >> mw >> mh >> nombre >> lx >> ly >> lw >> lh >> nombre >> px >> py >> pw >> ph >>
              x0 >> y0 >> ppm >> nombre >> cx >> cy >> ancho >> alto))
            return;
        img = plat_png_lee(png);
        if (img != nullptr) fondo = color(fuera.x, fuera.y);   // outside the floor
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
    // ink within a pixel of the point (a line's rounding)
    bool tinta(double x, double y) const
    {
        const auto p = pixel(x, y);
        for (int j = p.second - 1; j <= p.second + 1; j++)
            for (int i = p.first - 1; i <= p.first + 1; i++)
                if (img->pixeles[j * img->ancho + i] != fondo) return true;
        return false;
    }
    // lines crossed along y from x0 to x1
    int cruces(double xa, double xb, double y) const
    {
        int n = 0;
        for (double x = xa; x < xb; x += 1.0 / ppm) n += color(x, y) != fondo && color(x - 1.0 / ppm, y) == fondo;
        return n;
    }
};

// The example job's data folder on the drive.
const std::filesystem::path DATOS_EJEMPLO = "usr/VELK/Q8W/DATOS/EJEMPLO.DAT";

// Columns of the example job.
const punto_t P5{5.5, 5.0}, P8{5.5, 10.0}, P9{11.0, 10.0}, P12{11.0, 15.0};

// The label of a column reference: its centre and its half sizes (the
// name's length in the plot font, 0.8 of the 0.2 text height a character).
struct Etiqueta {
    const char *nombre;
    double x, y;
    double ax() const { return 0.08 * std::strlen(nombre); }
    static constexpr double ay = 0.1;
};

// Pixels of colour c in the label grown by d, less those in it grown by e.
int pixeles_en_torno(const Pantalla &p, const Etiqueta &q, uint32_t c, double d, double e = -1)
{
    const auto a = p.pixel(q.x - q.ax() - d, q.y + q.ay + d), b = p.pixel(q.x + q.ax() + d, q.y - q.ay - d);
    const auto ia = p.pixel(q.x - q.ax() - e, q.y + q.ay + e), ib = p.pixel(q.x + q.ax() + e, q.y - q.ay - e);
    int n = 0;
    for (int j = a.second; j <= b.second; j++)
        for (int i = a.first; i <= b.first; i++) {
            const bool dentro = e >= 0 && i >= ia.first && i <= ib.first && j >= ia.second && j <= ib.second;
            n += !dentro && p.img->pixeles[j * p.img->ancho + i] == c;
        }
    return n;
}

// The picture taken while the references operation runs, the view on P2
// and P5 at 100 pixels a metre.  P2 (5.5, 0) has beams on three faces: its
// name goes below the free face, the label's upper right corner on the
// column's lower left one, 0.01 beyond its 0.30 outline.  The beams of P5
// (5.5, 5) cover every place around it, so its name stays where it was,
// centred on the column.  Each name is inked on its label and nothing of
// its colour lies around it; the colour is the one P2's label holds most.
void comprueba_referencias(const std::string &zonas, const char *png, uint32_t *tinta)
{
    Pantalla p(zonas, png, {8.0, -0.8});
    ASSERT_NE(p.img, nullptr);
    ASSERT_GE(0.2 * p.ppm, 15.0);
    const Etiqueta P2{"P2", 5.5 - 0.16 - 0.16, -0.16 - 0.1}, P5{"P5", 5.5, 5.0};
    std::map<uint32_t, int> colores;
    const auto a = p.pixel(P2.x - P2.ax(), P2.y + P2.ay), b = p.pixel(P2.x + P2.ax(), P2.y - P2.ay);
    for (int j = a.second; j <= b.second; j++)
        for (int i = a.first; i <= b.first; i++)
            if (p.img->pixeles[j * p.img->ancho + i] != p.fondo) colores[p.img->pixeles[j * p.img->ancho + i]]++;
    ASSERT_FALSE(colores.empty()) << "nothing on P2's label";
    *tinta = std::max_element(colores.begin(), colores.end(), [](auto x, auto y) { return x.second < y.second; })->first;
    for (const Etiqueta &q : {P2, P5}) {
        SCOPED_TRACE(q.nombre);
        EXPECT_GE(pixeles_en_torno(p, q, *tinta, 0.02), 40);
        EXPECT_EQ(pixeles_en_torno(p, q, *tinta, 0.30, 0.03), 0);
    }
}

// The repeated floor group (2) edited as a user works on it:
//  - beam entry (the beam type dialog accepted), a beam at x = 2.75 across
//    the one-way panel c(0,0) from the beam y = 0 to the beam y = 5, then
//    two beams between columns: P8-P12 across the one-way panel c(1,2),
//    P5-P9 across the solid slab c(1,1);
//  - the alignment row (the move of a beam onto its columns' faces): a
//    click left of P8-P12 in its middle third moves it parallel to itself
//    until its left face passes through the far corners of the two
//    columns' outlines, the panels on both sides following it;
//  - the prolongation row: the beam at x = 2.75 picked near its upper end
//    and prolonged to the beam y = 10, a new beam across c(0,1);
//  - the deletion row: that new beam deleted at once, the two halves of
//    c(0,1), of equal data, merging without a question; the group saved;
//  - undo twice (the deletion, the prolongation) and redo once (the
//    prolongation again), on the status line's buttons;
//  - the panel row: the one-way kind and the job's other floor type, T25,
//    chosen in the panel dialog (the first row of its list of the job's
//    types) and assigned to c(1,0) (a click in it, a click by its right
//    beam: joists along it, as they were), the operation left with the
//    second button;
//  - the load row: a surface load of 0.35 of the second load set over
//    c(0,0), closed with the second button, the dialog left; saved;
//  - group 3 chosen in the group dialog and saved, then group 2 again;
//  - the view on P2 and P5 at 100 pixels a metre, the references row of
//    the second menu, the pointer moved over the plan twice (the first
//    event places and shows the references), the whole floor again;
//    the program left through the exit question.
// The same session is replayed first by the build of TRABEX that pictures
// the references operation while it runs (comprueba_referencias), then,
// on the job as it was, by TRABEX, whose files and end-of-run picture are
// checked.
void sesion_de_edicion(const UnidadPrueba &unidad, const char *ventanas)
{
    GuionSesion g;
    g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(4, 2).clic_aceptar(4201);
    g.registro(en_menu(0)).menu(4, 2).clic_en_planta(2.75, 0.0).clic_en_planta(2.75, 5.0);
    for (auto [a, b] : {std::pair{P8, P12}, {P5, P9}})
        g.registro(en_menu(0)).menu(4, 2).clic_en_planta(a.x, a.y).clic_en_planta(b.x, b.y);
    g.registro(en_menu(0)).menu(7, 4).clic_en_planta(7.95, 12.8);
    g.registro(en_menu(0)).menu(9, 6).clic_en_planta(2.75, 4.5).clic_en_planta(2.75, 10.0);
    g.registro(en_menu(0)).menu(8, 1417).clic_en_planta(2.75, 7.5);
    g.registro(en_menu(1)).menu(3, 34);
    g.boton_estado(25).boton_estado(25).boton_estado(26);
    // the floor types: the one-way kind the floor uses, its first type (T25) picked in the list
    g.registro(en_menu(0)).menu(23, 17).clic_item(4000, 4).clic_celdas(4000, 0, 1, 1, 2, 100).clic_aceptar(4000);
    g.clic_en_planta(8.25, 2.5).clic_en_planta(10.6, 2.5);
    anula_en(g, 8.0, 2.0);
    g.registro(en_menu(0)).menu(30, 25);
    valores_de_carga(g, 2, "0.35", "2");
    for (auto [x, y] : {std::pair{0.5, 0.5}, {5.0, 0.5}, {5.0, 4.5}, {0.5, 4.5}}) g.clic_en_planta(x, y);
    anula_en(g, 0.5, 4.5);
    anula_en(g, 8.0, 2.0);
    g.clic_item(2004, 6);
    g.registro(en_menu(1)).menu(3, 34);
    cambia_de_grupo(g, 0);
    g.registro(en_menu(1)).menu(3, 34);
    cambia_de_grupo(g, 1);
    g.ventana(2.0, -1.0, 9.3, 6.87, 100.0);
    g.registro(en_menu(1)).menu(21, 52).puntero_en_planta(8.0, 2.0).puntero_en_planta(8.0, 2.5);
    g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);

    // the picture while the references show, from the same session
    uint32_t tinta = 0;
    const cuentas_grupo_t repetido = cuenta_grupo_ejemplo(2), cubierta = cuenta_grupo_ejemplo(3);
    const std::filesystem::path copia = unidad.en("COPIA_EJEMPLO");
    std::filesystem::copy(unidad.en(DATOS_EJEMPLO), copia, std::filesystem::copy_options::recursive);
    {
        ResultadoSesion r = ejecuta(unidad, g, "/G:2", ventanas, TRABEX_CAPTURAS);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        comprueba_referencias(r.ficheros[REFERENCIAS_ZONAS], REFERENCIAS_PNG, &tinta);
    }
    std::filesystem::remove_all(unidad.en(DATOS_EJEMPLO));
    std::filesystem::rename(copia, unidad.en(DATOS_EJEMPLO));

    ResultadoSesion r = ejecuta(unidad, g, "/G:2", ventanas);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    // group 3 was current when it was saved; group 2 kept the version of
    // the first save beside the last
    EXPECT_TRUE(std::filesystem::exists(unidad.en(DATOS_EJEMPLO / "GR003.PL$")));
    ASSERT_TRUE(std::filesystem::exists(unidad.en(DATOS_EJEMPLO / "GR002.PL$")));

    planta_uni_t *pl = lee_grupo(2);
    ASSERT_NE(pl, nullptr);
    EXPECT_EQ(prueba_invariantes_planta(pl), "");
    // the four new beams, the panels they divide (c(0,0), c(0,1), c(1,1)
    // and c(1,2))
    EXPECT_EQ(l_longitud(pl_vigas(pl)), repetido.vigas + 4);
    EXPECT_EQ(l_longitud(pl_panyos(pl)), repetido.panyos + 4);
    // pieces: the new beams' one each, and a second on each beam that a
    // beam at x = 2.75 rests on (y = 0, 5, 10 from x = 0)
    EXPECT_EQ(trozos(pl), repetido.trozos + 4 + 3);
    for (double y : {0.0, 5.0, 10.0}) {
        const viga_t *vi = viga_entre(pl, 0.0, y, 5.5, y);
        ASSERT_NE(vi, nullptr) << y;
        EXPECT_EQ(vi_num_trozos_viga(vi), 2) << y;
    }
    // the beams between columns, each of one piece on its two columns, each
    // dividing its panel in two of the panel's kind whose sides lie on the
    // beam's faces (0.125 from its axis): P5-P9 where it was entered,
    // P8-P12 where the alignment moved it, its left face through the far
    // corners of the columns' 0.30 outlines (P8's upper left one)
    const double movida = a_la_izquierda({P8.x - 0.15, P8.y + 0.15}, P8, P12) - 0.125;
    struct diagonal {
        punto_t a, b;
        double desvio;           // the axis, to the left of the columns' centres
        double x0, y0, x1, y1;   // a point right and left of it
        int tipo;
    } diagonales[] = {{P8, P12, movida, 9.5, 11.0, 6.5, 14.0, PANYO_UNIDIR},
                      {P5, P9, 0.0, 10.0, 6.0, 6.5, 9.0, PANYO_LOSA}};
    for (const diagonal &d : diagonales) {
        SCOPED_TRACE(d.a.y);
        const viga_t *vi = viga_junto_a(pl, d.a, d.b, d.desvio);
        ASSERT_NE(vi, nullptr);
        EXPECT_EQ(vi_num_trozos_viga(vi), 1);
        for (const apoyo_t *ap : {vi_apoyo_origen(vi), vi_apoyo_extremo(vi)}) {
            ASSERT_EQ(ap_tipo(ap), APO_PILAR);
            const punto_t *c = bp_centro((bigpilar_t *)ap_elemento(ap));
            EXPECT_TRUE(p_igual(c, &d.a) || p_igual(c, &d.b)) << c->x << " " << c->y;
        }
        panyo_t *pa = panyo_en(pl, d.x0, d.y0), *pb = panyo_en(pl, d.x1, d.y1);
        ASSERT_NE(pa, nullptr);
        ASSERT_NE(pb, nullptr);
        EXPECT_NE(pa, pb);
        EXPECT_EQ(pa_tipo_panyo(pa), d.tipo);
        EXPECT_EQ(pa_tipo_panyo(pb), d.tipo);
        EXPECT_NEAR(contorno_a_la_izquierda(pa, d.a, d.b).second, d.desvio - 0.125, 1e-6);
        EXPECT_NEAR(contorno_a_la_izquierda(pb, d.a, d.b).first, d.desvio + 0.125, 1e-6);
        if (d.tipo == PANYO_UNIDIR) {
            EXPECT_GT(l_longitud(pa_viguetas(pa)), 0);
            EXPECT_GT(l_longitud(pa_viguetas(pb)), 0);
        }
    }
    for (auto [y0, y1] : {std::pair{0.0, 5.0}, {5.0, 10.0}}) {
        const viga_t *vi = viga_vertical(pl, 2.75, y0, y1);
        ASSERT_NE(vi, nullptr) << y0;
        double izq = 0, der = 0;
        vi_anchos(vi, &izq, &der);
        EXPECT_NEAR(izq + der, 0.25, 1e-9);
    }
    // the halves beside the beam at x = 2.75, each with its joists
    for (auto [x, y, x0, x1] : {std::tuple{1.0, 2.5, 0.15, 2.625}, {4.0, 2.5, 2.875, 5.25}, {1.0, 7.5, 0.15, 2.625},
                                {4.0, 7.5, 2.875, 5.25}}) {
        double xmin = 0, xmax = 0;
        panyo_t *pa = panyo_en(pl, x, y, &xmin, &xmax);
        ASSERT_NE(pa, nullptr) << x << " " << y;
        EXPECT_EQ(pa_tipo_panyo(pa), PANYO_UNIDIR);
        EXPECT_NEAR(xmin, x0, 1e-6) << x << " " << y;
        EXPECT_NEAR(xmax, x1, 1e-6) << x << " " << y;
        EXPECT_GT(l_longitud(pa_viguetas(pa)), 0) << x << " " << y;
    }
    // c(1,0) of the floor type T25, 0.25 deep, its joists along y as
    // before; the one-way panels around it kept T30, 0.30 deep
    struct tipo {
        double x, y;
        const char *nombre;
        int alto;   // cm
    } tipos[] = {{8.25, 2.5, "T25", 25}, {1.0, 2.5, "T30", 30}, {4.0, 2.5, "T30", 30},
                 {1.0, 7.5, "T30", 30},  {9.5, 11.0, "T30", 30}, {6.5, 14.0, "T30", 30}};
    for (const tipo &t : tipos) {
        panyo_t *pa = panyo_en(pl, t.x, t.y);
        ASSERT_NE(pa, nullptr) << t.x << " " << t.y;
        EXPECT_EQ(pa_tipo_panyo(pa), PANYO_UNIDIR) << t.x << " " << t.y;
        EXPECT_EQ(std::string(pa_nombre_forjado(pa)), t.nombre) << t.x << " " << t.y;
        EXPECT_EQ(pa->alto, t.alto) << t.x << " " << t.y;
        EXPECT_NEAR(pa_angulo(pa), M_PI / 2, 1e-9) << t.x << " " << t.y;
        EXPECT_GT(l_longitud(pa_viguetas(pa)), 0) << t.x << " " << t.y;
    }
    // a solid slab's direction symbol, the lines the floor keeps for it:
    // the half of c(1,1) right of P5-P9
    std::vector<std::pair<punto_t, punto_t>> simbolo;
    lista_t *lineas = pa_viguetas(panyo_en(pl, 10.0, 6.0));
    for (nodo_lista_t *n = l_primero(lineas); n != NULL; n = l_siguiente(n, lineas)) {
        const vigueta_t *vt = (const vigueta_t *)l_dato(n);
        simbolo.push_back({vt->org, vt->ext});
    }
    EXPECT_GE(simbolo.size(), 2u);
    // the loads: the job's point and line loads as they were, its surface
    // load over c(1,2) and the new one over c(0,0)
    ASSERT_EQ(l_longitud(pl->cargasp), 1);
    const carga_puntual_t *cp = (const carga_puntual_t *)l_cabeza(pl->cargasp);
    EXPECT_NEAR(((const punto_t *)cp->elemento)->x, 8.25, 1e-9);
    EXPECT_NEAR(((const punto_t *)cp->elemento)->y, 7.5, 1e-9);
    EXPECT_NEAR(cp->valor, 2.0, 1e-9);
    EXPECT_EQ(cp->hipotesis, 1);
    ASSERT_EQ(l_longitud(pl->cargasl), 1);
    const carga_lineal_t *cl = (const carga_lineal_t *)l_cabeza(pl->cargasl);
    EXPECT_NEAR(std::hypot(cl->origen->x, cl->origen->y) + std::hypot(cl->extremo->x - 11.0, cl->extremo->y), 0.0, 1e-9);
    EXPECT_NEAR(cl->valor, 0.8, 1e-9);
    EXPECT_EQ(cl->hipotesis, 1);
    ASSERT_EQ(l_longitud(pl->cargass), 2);
    struct superficial {
        double valor, x0, x1, y0, y1;
    } superficiales[] = {{0.2, 5.5, 11.0, 10.0, 15.0}, {0.35, 0.5, 5.0, 0.5, 4.5}};
    int k = 0;
    for (nodo_lista_t *n = l_primero(pl->cargass); n != NULL; n = l_siguiente(n, pl->cargass), k++) {
        const carga_superficial_t *cs = (const carga_superficial_t *)l_dato(n);
        const superficial &e = superficiales[k];
        EXPECT_NEAR(cs->valor, e.valor, 1e-9) << k;
        EXPECT_EQ(cs->hipotesis, 2) << k;
        double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
        r_limites(&xmin, &xmax, &ymin, &ymax, ((const contorno_carga_t *)cs->elemento)->recinto->exterior);
        EXPECT_NEAR(xmin, e.x0, 1e-6) << k;
        EXPECT_NEAR(xmax, e.x1, 1e-6) << k;
        EXPECT_NEAR(ymin, e.y0, 1e-6) << k;
        EXPECT_NEAR(ymax, e.y1, 1e-6) << k;
    }
    suelta(pl);

    // the roof, saved as it was opened (its drop panel's two contour beams
    // beside the job's), every link holding
    pl = lee_grupo(3);
    ASSERT_NE(pl, nullptr);
    EXPECT_EQ(prueba_invariantes_planta(pl), "");
    EXPECT_EQ(l_longitud(pl_vigas(pl)), cubierta.vigas);
    EXPECT_EQ(trozos(pl), cubierta.trozos);
    suelta(pl);

    // the first save: the deleted beam gone, c(0,1) one panel again
    std::filesystem::copy_file(unidad.en(DATOS_EJEMPLO / "GR002.PL$"), unidad.en(DATOS_EJEMPLO / "GR002.PLN"),
                               std::filesystem::copy_options::overwrite_existing);
    pl = lee_grupo(2);
    ASSERT_NE(pl, nullptr);
    EXPECT_EQ(prueba_invariantes_planta(pl), "");
    EXPECT_EQ(l_longitud(pl_vigas(pl)), repetido.vigas + 3);
    EXPECT_EQ(l_longitud(pl_panyos(pl)), repetido.panyos + 3);
    EXPECT_EQ(viga_vertical(pl, 2.75, 5.0, 10.0), nullptr);
    double xmin = 0, xmax = 0;
    panyo_t *unido = panyo_en(pl, 1.0, 7.5, &xmin, &xmax);
    ASSERT_NE(unido, nullptr);
    EXPECT_NEAR(xmax, 5.25, 1e-6);
    EXPECT_GT(l_longitud(pa_viguetas(unido)), 0);
    suelta(pl);

    // the screen, group 2 drawn again after the change of group: the beam's
    // side lines on both of its spans, joists on both sides of it and
    // across the panel given T25, none crossing the solid slab's band
    // along its lower beam
    Pantalla p(r.ficheros[ZONAS], CAPTURA);
    ASSERT_NE(p.img, nullptr);
    ASSERT_GE(0.125 * p.ppm, 3.0);
    for (double y : {2.0, 7.0}) {
        EXPECT_TRUE(p.tinta(2.75 - 0.125, y)) << y;
        EXPECT_TRUE(p.tinta(2.75 + 0.125, y)) << y;
        EXPECT_FALSE(p.tinta(2.75, y)) << y;
    }
    EXPECT_GT(p.cruces(0.3, 2.5, 7.0), 0);
    EXPECT_GT(p.cruces(3.1, 5.1, 7.0), 0);
    EXPECT_GT(p.cruces(6.0, 10.5, 2.5), 0);
    EXPECT_EQ(p.cruces(7.0, 10.5, 5.6), 0);
    // the slab's direction symbol drawn where its lines lie, as lines: a
    // quarter along each arm is inked and a quarter of a metre beside it
    // not; the arrow strokes from the arms' ends inked at their outer ends,
    // a few pixels from the arms
    int brazos = 0;
    for (const auto &[a, b] : simbolo) {
        const double largo = std::hypot(b.x - a.x, b.y - a.y);
        if (largo < 1.0) {
            ASSERT_GT(largo * p.ppm, 3.0);
            EXPECT_TRUE(p.tinta(b.x, b.y)) << b.x << " " << b.y;
            continue;
        }
        ASSERT_GT(largo * p.ppm, 4.0);
        brazos++;
        const double nx = -(b.y - a.y) / largo, ny = (b.x - a.x) / largo;
        for (double t : {0.25, 0.75}) {
            const double x = a.x + t * (b.x - a.x), y = a.y + t * (b.y - a.y);
            EXPECT_TRUE(p.tinta(x, y)) << x << " " << y;
            EXPECT_FALSE(p.tinta(x + 0.25 * nx, y + 0.25 * ny)) << x << " " << y;
        }
    }
    EXPECT_EQ(brazos, 2);
    // the operation ended, its redraw took the references away
    if (tinta != p.fondo) {
        EXPECT_EQ(pixeles_en_torno(p, Etiqueta{"P5", P5.x, P5.y}, tinta, 0.0), 0);
    }
}

class TrabexEdicion : public UnidadTrabex {};

// A session run on an X11 screen; a server that cannot start fails the test.
template <class F> void en_x11(F sesion)
{
    ServidorX x;
    if (!x.arranca()) FAIL() << x.error();
    EntornoPrueba pantalla("DISPLAY", x.pantalla().c_str());
    sesion();
}

TEST_F(TrabexEdicion, PlantaRepetidaEditadaSinPantalla) { sesion_de_edicion(unidad, "headless"); }

TEST_F(TrabexEdicion, PlantaRepetidaEditadaEnX11) { en_x11([&] { sesion_de_edicion(unidad, "x11"); }); }

// The roof (group 3): the panel row's dome view (the dialog's sixth
// operation) shows the domes of the waffle c(1,1), on the 0.8 grid through
// its reference point (8.25, 7.5), 0.12 ribs, 4 pieces a dome.  At 100
// pixels a metre: the whole dome of cell x 7.45..8.25, y 7.50..8.30 has its
// outline solid (lower side y 7.56) and the division between its pieces
// dashed (y 7.90); the dome of the top row, cut by the beam at y = 10 (its
// face at 9.75), keeps its two lower pieces, closed by a solid outline at
// y 9.50, nothing drawn where its upper side would be (9.84).
TEST_F(TrabexEdicion, VistaDeCasetonesDeLaCubierta)
{
    GuionSesion g;
    g.ventana(5.0, 4.5, 7.0, 6.0, 100.0).zona(0, 16);
    g.registro(en_menu(0)).menu(23, 17).clic_item(4000, 14);
    g.puntero_en_planta(8.0, 7.0).puntero_en_planta(8.1, 7.0);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
    EntornoPrueba entorno("VELKTEST", "1");
    ResultadoSesion r = prueba_ejecuta_programa(unidad, TRABEX_CAPTURAS, {"EJEMPLO", "/G:3"},
                                                {ERRORES, MENSAJES, PRUEBA_CAPTURA_CASETONES_ZONAS}, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    Pantalla p(r.ficheros[PRUEBA_CAPTURA_CASETONES_ZONAS], PRUEBA_CAPTURA_CASETONES_PNG, {5.2, 4.6});
    ASSERT_NE(p.img, nullptr);
    ASSERT_GE(p.ppm, 90.0);
    // inked points of the line y from x 7.53 to 8.17, every 2 cm
    auto linea = [&](double y) {
        int n = 0, total = 0;
        for (double x = 7.53; x <= 8.17; x += 0.02, total++) n += p.tinta(x, y);
        return std::pair<int, int>{n, total};
    };
    const auto lado = linea(7.56), division = linea(7.90), corte = linea(9.50), arriba = linea(9.84);
    EXPECT_EQ(lado.first, lado.second);
    EXPECT_GT(division.first, 0);
    EXPECT_LT(division.first, division.second);
    EXPECT_EQ(corte.first, corte.second);
    EXPECT_EQ(arriba.first, 0);
    EXPECT_FALSE(p.tinta(7.65, 7.75));   // inside a piece
}

// The same waffle as the floor program reads it: its contours made again
// from its beam pieces for each call, the drop panel around P5 cut out of
// them.  Counted with no report (recoverable: whole domes and usable
// pieces), its own contours are back after the call, also after a call
// stopped by a rib far off (reported, no domes).
TEST_F(TrabexEdicion, CasetonesDeLaCubiertaConSusContornosDevueltos)
{
    planta_uni_t *pl = lee_grupo(3);
    ASSERT_NE(pl, nullptr);
    panyo_t *pa = panyo_en(pl, 8.25, 7.5);
    ASSERT_NE(pa, nullptr);
    ASSERT_TRUE(pa_reticular(pa));
    ASSERT_GT(pa_num_trozos_viga(pa), 0);
    lista_t **propios = pa_rec_panyo(pa);
    const uint16_t n = pa_num_recs(pa);
    lista_t *l = l_crear();
    l_insertar_cola(pa, l);
    int32_t perdido = -1, completos = -1, parciales = -1;
    std::vector<std::string> informes = prueba_informes([&] {
        dibcaset_cuenta_bloques(NULL, l, &perdido, &completos, &parciales, pl);
    });
    EXPECT_TRUE(informes.empty()) << informes.front();
    EXPECT_EQ(perdido, 0);
    EXPECT_GT(completos, 20);
    EXPECT_GT(parciales, 0);
    EXPECT_EQ(pa_rec_panyo(pa), propios);
    EXPECT_EQ(pa_num_recs(pa), n);
    l_insertar_cola(vt_crea(p_crea(8.0, 4000.0), p_crea(8.5, 4000.0), '8'), pa_viguetas(pa));
    l_insertar_cola(vt_crea(p_crea(4000.0, 7.0), p_crea(4000.0, 7.5), '9'), pa_viguetas(pa));
    informes = prueba_informes([&] { dibcaset_cuenta_bloques(NULL, l, &perdido, &completos, &parciales, pl); });
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_NE(informes[0].find("1000000"), std::string::npos) << informes[0];
    EXPECT_EQ(perdido + completos + parciales, 0);
    EXPECT_EQ(pa_rec_panyo(pa), propios);
    EXPECT_EQ(pa_num_recs(pa), n);
    l_destruir(l);
    suelta(pl);
}

// The wall data dialog for a new template wall over its default range
// (the foundation and the ground floor), its foundation kind chosen and
// accepted, then the wall from column P5 (5.5, 5) to column P9 (11, 10).
void muro_en_diagonal(GuionSesion &g)
{
    g.registro(en_menu(0)).menu(5, 1278).clic_item(2002, 51).clic_aceptar(2002);
    g.clic_en_planta(5.5, 5.0).clic_en_planta(11.0, 10.0);
}

// The ground floor (group 1) as a user lays a wall and beams on it:
//  - the wall over the foundation and the ground floor (muro_en_diagonal),
//    across the one-way panel c(1,1);
//  - beam entry (the beam type dialog accepted): three beams along
//    x = 2.75, from the beam y = 0 to y = 5, y = 5 to 10 and y = 10 to 15,
//    across c(0,0), c(0,1) and c(0,2);
//  - the last beam undone on the status line; saved; the program left.
void sesion_de_muro_y_vigas(const UnidadPrueba &unidad, const char *ventanas)
{
    GuionSesion g;
    g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    muro_en_diagonal(g);
    g.registro(en_menu(0)).menu(4, 2).clic_aceptar(4201);
    for (auto [y0, y1] : {std::pair{0.0, 5.0}, {5.0, 10.0}, {10.0, 15.0}})
        g.registro(en_menu(0)).menu(4, 2).clic_en_planta(2.75, y0).clic_en_planta(2.75, y1);
    g.boton_estado(25);
    g.registro(en_menu(1)).menu(3, 34);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    const cuentas_grupo_t cimentacion = cuenta_grupo_ejemplo(0), baja = cuenta_grupo_ejemplo(1);
    ResultadoSesion r = ejecuta(unidad, g, "/G:1", ventanas);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];

    // the ground floor: its beams, two of the three new ones and the
    // wall; c(0,0), c(0,1) and c(1,1) divided, c(0,2) whole again
    planta_uni_t *pl = lee_grupo(1);
    ASSERT_NE(pl, nullptr);
    EXPECT_EQ(prueba_invariantes_planta(pl), "");
    EXPECT_EQ(l_longitud(pl_vigas(pl)), baja.vigas + 3);
    EXPECT_EQ(l_longitud(pl_panyos(pl)), baja.panyos + 3);
    for (auto [y0, y1] : {std::pair{0.0, 5.0}, {5.0, 10.0}}) {
        const viga_t *vi = viga_vertical(pl, 2.75, y0, y1);
        ASSERT_NE(vi, nullptr) << y0;
        EXPECT_NE(vi_tipo(vi), VMURO_OBRA);
    }
    EXPECT_EQ(viga_vertical(pl, 2.75, 10.0, 15.0), nullptr);
    EXPECT_EQ(vigas_muro(pl), 1);
    EXPECT_NE(viga_entre(pl, 5.5, 5.0, 11.0, 10.0), nullptr);
    for (auto [x, y, x0, x1] : {std::tuple{1.0, 2.5, 0.15, 2.625}, {4.0, 7.5, 2.875, 5.25}, {1.0, 12.5, 0.15, 5.25}}) {
        double xmin = 0, xmax = 0;
        ASSERT_NE(panyo_en(pl, x, y, &xmin, &xmax), nullptr) << x << " " << y;
        EXPECT_NEAR(xmin, x0, 1e-6) << x << " " << y;
        EXPECT_NEAR(xmax, x1, 1e-6) << x << " " << y;
    }
    EXPECT_NE(panyo_en(pl, 10.0, 6.0), panyo_en(pl, 6.5, 9.0));
    suelta(pl);

    // the foundation: the wall beside what it held, and the job's wall
    // over both groups
    pl = lee_grupo(0);
    ASSERT_NE(pl, nullptr);
    EXPECT_EQ(prueba_invariantes_planta(pl), "");
    EXPECT_EQ(l_longitud(pl_vigas(pl)), cimentacion.vigas + 1);
    EXPECT_EQ(vigas_muro(pl), 1);
    EXPECT_NE(viga_entre(pl, 5.5, 5.0, 11.0, 10.0), nullptr);
    EXPECT_TRUE(std::filesystem::exists(unidad.en(DATOS_EJEMPLO / "MUROS.DAT")));
    ASSERT_EQ(arr_GetNumElementos(obra_muros(&vdefObra)), 1u);
    const muro_t *muro = mur_muro(obra_muros(&vdefObra), 0);
    uint16_t gpi = 9, gpf = 9;
    mur_grupos(muro, &gpi, &gpf);
    EXPECT_EQ(gpi, 0);
    EXPECT_EQ(gpf, 1);
    punto_t org{}, ext{};
    mur_puntos(&org, &ext, muro);
    EXPECT_NEAR(std::hypot(org.x - 5.5, org.y - 5.0) + std::hypot(ext.x - 11.0, ext.y - 10.0), 0.0, 1e-6);
    suelta(pl);
}

TEST_F(TrabexEdicion, MuroYVigasEnLaPlantaBajaLaUltimaDeshechaSinPantalla)
{
    sesion_de_muro_y_vigas(unidad, "headless");
}

TEST_F(TrabexEdicion, MuroYVigasEnLaPlantaBajaLaUltimaDeshechaEnX11)
{
    en_x11([&] { sesion_de_muro_y_vigas(unidad, "x11"); });
}

// The beam information row on the ground floor's new wall (muro_en_diagonal)
// shows the job wall's data dialog (2002), read only: accepted, it leaves
// the job's files as the same session without the row leaves them (a
// session whose dialog does not open keeps its answer pending and does not
// end with code 0).
TEST_F(TrabexEdicion, LaFilaDeInformacionMuestraElMuroSinCambiarlo)
{
    const std::filesystem::path dat = unidad.en(DATOS_EJEMPLO);
    const std::filesystem::path copia = unidad.en("COPIA_EJEMPLO");
    std::filesystem::copy(dat, copia, std::filesystem::copy_options::recursive);
    auto ficheros = [&] {
        std::map<std::string, std::string> f;
        for (auto &e : std::filesystem::directory_iterator(dat))
            if (e.is_regular_file()) f[e.path().filename().string()] = UnidadPrueba::lee(e.path());
        return f;
    };
    std::map<std::string, std::string> antes;
    for (bool informa : {false, true}) {
        SCOPED_TRACE(informa ? "with the row" : "without");
        GuionSesion g;
        g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
        muro_en_diagonal(g);
        if (informa) g.registro(en_menu(0)).menu(13, 9).clic_en_planta(8.25, 7.5).clic_aceptar(2002);
        g.registro(en_menu(1)).menu(3, 34);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion r = ejecuta(unidad, g, "/G:1");
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        if (!informa) antes = ficheros();
        else EXPECT_TRUE(ficheros() == antes);
        std::filesystem::remove_all(dat);
        std::filesystem::copy(copia, dat, std::filesystem::copy_options::recursive);
    }
    std::filesystem::remove_all(copia);
}

// The roof (group 3) holds a drop panel at P5 (5.5, 5) in its waffle
// c(1,1), from x = 5.5 to 6.71 and y = 5 to 5.96, bounded on the beam y = 5
// by a piece between it and the one-way c(1,0).  That piece picked in the
// deletion row: the drop panel goes first with its record, the piece is
// found again between the waffle and c(1,0), and the one-way panel clicked
// is kept; saved.  A click on the beam's other piece, between the waffle and
// c(1,0), with c(1,0) kept: the waffle's drop panel goes before it; the
// waffle kept instead by a click in its drop panel: the drop panel stays
// and c(1,0) joins the waffle.  Taken
// in a window instead, the drop panel goes as for the first click and the
// kinds' order keeps the waffle.  The roof keeps no drop panel
// nor record, one panel less than the five one-way, the waffle and the
// drop panel it had, and its panels and pieces agree.
TEST_F(TrabexEdicion, BorrarJuntoAUnAbacoLoQuitaConSuRegistro)
{
    const std::filesystem::path dat = unidad.en(DATOS_EJEMPLO);
    const std::filesystem::path copia = unidad.en("COPIA_EJEMPLO");
    std::filesystem::copy(dat, copia, std::filesystem::copy_options::recursive);
    struct Caso {
        const char *que;
        std::function<void(GuionSesion &)> borra;
        int reticulares;
        int abacos = 0;   // drop panels left, each in a record of its own
    };
    const Caso CASOS[] = {
        // a click, then the one-way panel kept
        {"click", [](GuionSesion &g) { g.clic_en_planta(6.0, 5.0).clic_en_planta(8.25, 2.5); }, 0},
        // a click on the beam's other piece, between the waffle and the
        // one-way panel, which is kept: the waffle's drop panel goes first
        {"click beside the waffle", [](GuionSesion &g) { g.clic_en_planta(9.0, 5.0).clic_en_planta(8.25, 2.5); }, 0},
        // the same piece, the waffle kept by a click in its drop panel:
        // c(1,0) goes into the waffle, the drop panel stays with its record
        {"waffle kept through its drop panel", [](GuionSesion &g) { g.clic_en_planta(9.0, 5.0).clic_en_planta(6.0, 5.5); }, 1, 1},
        // a window dragged to the left across the piece: the one-way panel
        // goes by the order of kinds, the waffle stays
        {"window",
         [](GuionSesion &g) {
             // at 100 pixels a metre, so that the first corner picks nothing
             g.ventana(4.0, 3.0, 4.0, 4.0, 100.0);
             g.clic_en_planta(6.2, 4.3).puntero_en_planta(6.0, 5.3).clic_en_planta(6.0, 5.3);
             g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0);
         },
         1},
    };
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(c.que);
        GuionSesion g;
        g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
        g.registro(en_menu(0)).menu(8, 1417);
        c.borra(g);
        g.registro(en_menu(1)).menu(3, 34);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion r = ejecuta(unidad, g, "/G:3");
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        planta_uni_t *pl = lee_grupo(3);
        ASSERT_NE(pl, nullptr);
        EXPECT_EQ(prueba_invariantes_planta(pl), "");
        EXPECT_EQ(pl_abacos(pl) != NULL ? arr_GetNumElementos(pl_abacos(pl)) : 0u, (uint32_t)c.abacos);
        int abacos = 0, reticulares = 0;
        for (nodo_lista_t *n = l_primero(pl_panyos(pl)); n != NULL; n = l_siguiente(n, pl_panyos(pl))) {
            abacos += pa_abaco((panyo_t *)l_dato(n)) ? 1 : 0;
            reticulares += pa_reticular((panyo_t *)l_dato(n)) ? 1 : 0;
        }
        EXPECT_EQ(abacos, c.abacos);
        EXPECT_EQ(reticulares, c.reticulares);
        EXPECT_EQ(l_longitud(pl_panyos(pl)), 5 + c.abacos);
        EXPECT_EQ(viga_entre(pl, 5.5, 5.0, 11.0, 5.0), nullptr);
        suelta(pl);
        std::filesystem::remove_all(dat);
        std::filesystem::copy(copia, dat, std::filesystem::copy_options::recursive);
    }
    std::filesystem::remove_all(copia);
}

// A beam entered across the corner of the roof's drop panel at P5, from
// the beam x = 5.5 at y = 5.9 to the beam y = 5 at x = 6.6 (either way
// round): the triangle it cuts off at the column has no drop-panel outline
// line left, so it is waffle slab again with the data of the waffle
// c(1,1) and leaves the drop panel's record; the rest, still bounded by the
// outline lines, stays the drop panel, the only panel of its record.
TEST_F(TrabexEdicion, UnaVigaQueCortaUnAbacoDejaReticularLaParteSinSuContorno)
{
    const std::filesystem::path dat = unidad.en(DATOS_EJEMPLO);
    const std::filesystem::path copia = unidad.en("COPIA_EJEMPLO");
    std::filesystem::copy(dat, copia, std::filesystem::copy_options::recursive);
    const double TRAMOS[][4] = {{5.5, 5.9, 6.6, 5.0}, {6.6, 5.0, 5.5, 5.9}};
    for (const auto &t : TRAMOS) {
        SCOPED_TRACE(t[0]);
        GuionSesion g;
        g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
        g.registro(en_menu(0)).menu(4, 2).clic_aceptar(4201);
        g.registro(en_menu(0)).menu(4, 2).clic_en_planta(t[0], t[1]).clic_en_planta(t[2], t[3]);
        g.registro(en_menu(1)).menu(3, 34);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion r = ejecuta(unidad, g, "/G:3");
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        // every beam is drawn from its end outlines, the parts of a drop-panel
        // line cut where the beam crosses it too
        EXPECT_EQ(r.ficheros[MENSAJES].find("No se puede dibujar"), std::string::npos) << r.ficheros[MENSAJES];
        planta_uni_t *pl = lee_grupo(3);
        ASSERT_NE(pl, nullptr);
        EXPECT_EQ(prueba_invariantes_planta(pl), "");
        const panyo_t *esquina = NULL, *abaco = NULL, *reticular = NULL;
        const punto_t en_esquina{5.85, 5.35}, en_abaco{6.5, 5.7}, en_reticular{8.25, 7.5};
        for (nodo_lista_t *n = l_primero(pl_panyos(pl)); n != NULL; n = l_siguiente(n, pl_panyos(pl))) {
            const panyo_t *pa = (const panyo_t *)l_dato(n);
            if (pa_punto_dentro(&en_esquina, (panyo_t *)pa) != 0) esquina = pa;
            if (pa_punto_dentro(&en_abaco, (panyo_t *)pa) != 0) abaco = pa;
            if (pa_punto_dentro(&en_reticular, (panyo_t *)pa) != 0) reticular = pa;
        }
        ASSERT_NE(esquina, nullptr);
        ASSERT_NE(abaco, nullptr);
        ASSERT_NE(reticular, nullptr);
        EXPECT_NE(esquina, abaco);
        EXPECT_TRUE(pa_reticular(esquina));
        EXPECT_TRUE(pa_abaco(abaco));
        EXPECT_TRUE(pa_reticular(reticular));
        EXPECT_STREQ(esquina->nombre_forjado, reticular->nombre_forjado);
        EXPECT_EQ(esquina->alto, reticular->alto);
        EXPECT_EQ(memcmp(esquina->reticula, reticular->reticula, sizeof esquina->reticula), 0);
        ASSERT_NE(pl_abacos(pl), nullptr);
        ASSERT_EQ(arr_GetNumElementos(pl_abacos(pl)), 1u);
        uint16_t num = 0;
        panyo_t **en_registro = ab_panyos(1, &num, pl);
        ASSERT_EQ(num, 1);
        EXPECT_EQ(en_registro[0], abaco);
        suelta(pl);
        std::filesystem::remove_all(dat);
        std::filesystem::copy(copia, dat, std::filesystem::copy_options::recursive);
    }
    std::filesystem::remove_all(copia);
}

// A beam entered across the roof at y = 5.5 from the beam x = 5.5 to the
// edge x = 11, through the drop panel at P5 and its waffle c(1,1): both
// parts of the drop panel keep outline lines, so both stay drop panels,
// each linked to the waffle part that borders it; the two waffle parts are
// no longer joined through drop panels, so the drop panel's record is
// split in two with the same column and outline, one drop panel each.
// The beam's piece inside the drop panel deleted again (a piece between
// drop panels of two records): they go with their records and their
// outline lines, the beam is one piece again and goes, and the waffle is
// whole again.  The entry undone instead: the drop panel and its record
// as they were.
TEST_F(TrabexEdicion, UnaVigaQueDivideUnAbacoYSuReticularParteSuRegistro)
{
    const std::filesystem::path dat = unidad.en(DATOS_EJEMPLO);
    const std::filesystem::path copia = unidad.en("COPIA_EJEMPLO");
    std::filesystem::copy(dat, copia, std::filesystem::copy_options::recursive);
    struct Caso {
        const char *que;
        bool borra, deshaz;
        size_t abacos;     // drop panels left, each in a record of its own
        int reticulares;
        bool viga;         // the beam y = 5.5 from x = 5.5 to 11 is there
    };
    const Caso CASOS[] = {
        {"entered", false, false, 2, 2, true},
        {"deleted again", true, false, 0, 1, false},
        {"undone", false, true, 1, 1, false},
    };
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(c.que);
        const bool borra = c.borra;
        GuionSesion g;
        g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
        g.registro(en_menu(0)).menu(4, 2).clic_aceptar(4201);
        g.ventana(5.0, 4.0, 7.0, 3.0, 60.0);   // so that the first point is not taken for P5
        g.registro(en_menu(0)).menu(4, 2).clic_en_planta(5.5, 5.5).clic_en_planta(11.0, 5.5);
        if (borra) g.registro(en_menu(0)).menu(8, 1417).clic_en_planta(6.1, 5.5);
        if (c.deshaz) g.boton_estado(25);
        g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0);
        g.registro(en_menu(1)).menu(3, 34);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion r = ejecuta(unidad, g, "/G:3");
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        // every beam is drawn from its end outlines, the parts of a drop-panel
        // line cut where the beam crosses it too
        EXPECT_EQ(r.ficheros[MENSAJES].find("No se puede dibujar"), std::string::npos) << r.ficheros[MENSAJES];
        planta_uni_t *pl = lee_grupo(3);
        ASSERT_NE(pl, nullptr);
        EXPECT_EQ(prueba_invariantes_planta(pl), "");
        std::vector<panyo_t *> abacos;
        int reticulares = 0;
        for (nodo_lista_t *n = l_primero(pl_panyos(pl)); n != NULL; n = l_siguiente(n, pl_panyos(pl))) {
            panyo_t *pa = (panyo_t *)l_dato(n);
            if (pa_abaco(pa)) abacos.push_back(pa);
            if (pa_reticular(pa)) reticulares++;
        }
        EXPECT_EQ(reticulares, c.reticulares);
        const uint32_t registros = pl_abacos(pl) != NULL ? arr_GetNumElementos(pl_abacos(pl)) : 0;
        ASSERT_EQ(abacos.size(), c.abacos);
        ASSERT_EQ(registros, c.abacos);
        std::vector<std::vector<double>> esquinas;
        for (uint32_t k = 1; k <= registros; k++) {
            uint16_t num = 0;
            panyo_t **en_registro = ab_panyos((int)k, &num, pl);
            ASSERT_EQ(num, 1);
            EXPECT_NE(std::find(abacos.begin(), abacos.end(), en_registro[0]), abacos.end());
            // the waffle it is linked to borders it
            panyo_t *w = pa_reticular_abaco_guardado(en_registro[0]);
            lista_t *junto = paretis_reticulares_contiguos(en_registro[0], NULL);
            EXPECT_NE(l_buscar(l_condicion_igual, w, junto), nullptr);
            l_destruir(junto);
            double x = 0, y = 0;
            EXPECT_NE(ab_pilar_y_punto((int)k, &x, &y, pl), 0);
            EXPECT_NEAR(x, 5.5, 1e-6);
            EXPECT_NEAR(y, 5.0, 1e-6);
            lista_t *e = ab_esquinas((int)k, 0.0, 1.0, pl);
            std::vector<double> v;
            for (nodo_lista_t *n = l_primero(e); n != NULL; n = l_siguiente(n, e)) {
                v.push_back(((const punto_t *)l_dato(n))->x);
                v.push_back(((const punto_t *)l_dato(n))->y);
            }
            l_destruir_con_datos((void (*)(void *))p_libera, e);
            esquinas.push_back(v);
        }
        if (registros == 2) {
            EXPECT_EQ(esquinas[0], esquinas[1]);
            EXPECT_FALSE(esquinas[0].empty());
        }
        EXPECT_EQ(viga_entre(pl, 5.5, 5.5, 11.0, 5.5) != nullptr, c.viga);
        suelta(pl);
        std::filesystem::remove_all(dat);
        std::filesystem::copy(copia, dat, std::filesystem::copy_options::recursive);
    }
    std::filesystem::remove_all(copia);
}

// The foundation (group 0: the columns and the shear wall's screen) with a flat beam from P1 (0, 0)
// to P2 (5.5, 0), which its floor check refuses: the wall over the
// foundation and the ground floor (muro_en_diagonal) cannot be saved in the
// foundation, so the entry is refused and both groups are put back from
// their copies.  The line option goes on with the floor now current: the
// pointer moved over the plan, a first point of another wall taken and
// cancelled with the second button; the program left.  No group keeps the
// wall, nor the job its record.
TEST_F(TrabexEdicion, MuroRehusadoPorUnGrupoQueNoSePuedeGrabar)
{
    GuionSesion g;
    g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(4, 2).clic_aceptar(4201);
    g.registro(en_menu(0)).menu(4, 2).clic_en_planta(0.0, 0.0).clic_en_planta(5.5, 0.0);
    muro_en_diagonal(g);
    g.registro("V\t1\t210\t226\t6.000000\t6.000000\t6.000000\t6.000000\t1\t0\t\n");
    g.clic_en_planta(0.0, 5.0);
    anula_en(g, 3.0, 7.0);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    const cuentas_grupo_t antes[2] = {cuenta_grupo_ejemplo(0), cuenta_grupo_ejemplo(1)};
    ResultadoSesion r = ejecuta(unidad, g, "/G:0");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_NE(r.ficheros[MENSAJES].find("canto inferior al del forjado"), std::string::npos) << r.ficheros[MENSAJES];

    for (uint16_t grupo : {0, 1}) {
        SCOPED_TRACE(grupo);
        planta_uni_t *pl = lee_grupo(grupo);
        ASSERT_NE(pl, nullptr);
        EXPECT_EQ(prueba_invariantes_planta(pl), "");
        EXPECT_EQ(vigas_muro(pl), 0);
        EXPECT_EQ(viga_entre(pl, 5.5, 5.0, 11.0, 10.0), nullptr);
        // the foundation keeps its flat beam
        EXPECT_EQ(l_longitud(pl_vigas(pl)), antes[grupo].vigas + (grupo == 0 ? 1 : 0));
        EXPECT_EQ(arr_GetNumElementos(obra_muros(&vdefObra)), 0u);
        suelta(pl);
    }
    EXPECT_FALSE(std::filesystem::exists(unidad.en(DATOS_EJEMPLO / "MUROS.DAT")));
}

// A question the script leaves without its answer (leaving with a
// foundation whose floor check fails asks whether to leave unsaved) ends
// the program as a blocking read with nothing to wait for: the dialog's
// timers alone do not keep it waiting for ever.
TEST_F(TrabexEdicion, UnaPreguntaSinRespuestaTerminaElPrograma)
{
    GuionSesion g;
    g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(4, 2).clic_aceptar(4201);
    g.registro(en_menu(0)).menu(4, 2).clic_en_planta(0.0, 0.0).clic_en_planta(5.5, 0.0);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = ejecuta(unidad, g, "/G:0");
    EXPECT_EQ(r.codigo, PLAT_SALIDA_BLOQUEO) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
}

// The sections row of the second menu on the repeated floor group (2):
//  - its dialog: named sections, drawn along the line, new section; a line
//    across the floor at y = 2.5 and its drawing placed below the floor;
//  - a right click with nothing pending brings the dialog back at the next
//    event: new dimension line, a line at y = 7.5;
//  - the program left through the exit question, which saves the group.
// The group file read back holds both lines, and no box said that
// something is not available.
TEST_F(TrabexEdicion, SeccionYLineaDeCotasGuardadasConElGrupo)
{
    GuionSesion g;
    g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    g.registro(en_menu(1)).menu(25, 517).clic_item(286, 6).clic_item(286, 13).clic_item(286, 0);
    g.clic_en_planta(-0.5, 2.5).clic_en_planta(12.0, 2.5).clic_en_planta(6.0, -0.8);
    anula_en(g, 6.0, -0.8);
    g.puntero_en_planta(6.0, -0.5).clic_item(286, 1);
    g.clic_en_planta(-0.5, 7.5).clic_en_planta(12.0, 7.5);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = ejecuta(unidad, g, "/G:2");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("disponible"), std::string::npos) << r.ficheros[MENSAJES];

    planta_uni_t *pl = lee_grupo(2);
    ASSERT_NE(pl, nullptr);
    ASSERT_NE(pl_lineasSec(pl), nullptr);
    ASSERT_EQ(arr_GetNumElementos(pl_lineasSec(pl)), 2u);
    const linea_sec_t *s1 = static_cast<const linea_sec_t *>(arr_GetPuntero(pl_lineasSec(pl), 0));
    const linea_sec_t *s2 = static_cast<const linea_sec_t *>(arr_GetPuntero(pl_lineasSec(pl), 1));
    EXPECT_EQ(s1->tipo, LS_SECCION_SITUADA);
    EXPECT_STREQ(s1->ref, "A");
    EXPECT_EQ(s1->orientacion, 2);
    EXPECT_NEAR(s1->pos.x, 6.0, 0.05);
    EXPECT_NEAR(s1->pos.y, -0.8, 0.05);
    EXPECT_NEAR(s1->org.y, 2.5, 0.05);
    EXPECT_NEAR(s1->ext.x, 12.0, 0.05);
    EXPECT_EQ(s2->tipo, LS_COTA);
    EXPECT_NEAR(s2->org.y, 7.5, 0.05);
    EXPECT_NEAR(s2->ext.y, 7.5, 0.05);
    suelta(pl);
}

// The loads of the ground floor (group 1, a line load of 0.8 of set 1
// along y = 0) entered from the load dialog with their values and sets: a
// point load of 1.5 (set 2) at (2.75, 2.5), a line load of 0.6 (set 1)
// along y = 5 from x = 0 to 5.5, a surface load of 0.25 (set 2) over
// c(1,1); then the move of the dialog's point kind: the point load picked
// and put at (3.5, 2.5); the dialog left and the group saved; undo (the
// move) and saved again; the program left.
TEST_F(TrabexEdicion, CargasConSusValoresMovidaYDeshecha)
{
    GuionSesion g;
    g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(30, 25);
    valores_de_carga(g, 0, "1.5", "2");
    g.clic_en_planta(2.75, 2.5);
    anula_en(g, 8.0, 2.0);
    valores_de_carga(g, 1, "0.6", "1");
    g.clic_en_planta(0.0, 5.0).clic_en_planta(5.5, 5.0);
    anula_en(g, 8.0, 2.0);
    valores_de_carga(g, 2, "0.25", "2");
    for (auto [x, y] : {std::pair{5.5, 5.0}, {11.0, 5.0}, {11.0, 10.0}, {5.5, 10.0}}) g.clic_en_planta(x, y);
    anula_en(g, 5.5, 10.0);
    anula_en(g, 8.0, 2.0);
    g.elige_popup(2004, 9, 0).clic_item(2004, 5);
    g.clic_en_planta(2.75, 2.5).clic_en_planta(3.5, 2.5);
    anula_en(g, 8.0, 2.0);
    g.clic_item(2004, 6);
    g.registro(en_menu(1)).menu(3, 34);
    g.boton_estado(25);
    g.registro(en_menu(1)).menu(3, 34);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = ejecuta(unidad, g, "/G:1");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];

    struct version {
        const char *fichero;
        double x;   // the point load's
    } versiones[] = {{"GR001.PLN", 2.75}, {"GR001.PL$", 3.5}};
    for (const version &v : versiones) {
        SCOPED_TRACE(v.fichero);
        std::filesystem::copy_file(unidad.en(DATOS_EJEMPLO / v.fichero), unidad.en(DATOS_EJEMPLO / "GR001.LEE"),
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(unidad.en(DATOS_EJEMPLO / "GR001.LEE"), unidad.en(DATOS_EJEMPLO / "GR001.PLN"),
                                   std::filesystem::copy_options::overwrite_existing);
        planta_uni_t *pl = lee_grupo(1);
        ASSERT_NE(pl, nullptr);
        EXPECT_EQ(prueba_invariantes_planta(pl), "");
        ASSERT_EQ(l_longitud(pl->cargasp), 1);
        const carga_puntual_t *cp = (const carga_puntual_t *)l_cabeza(pl->cargasp);
        EXPECT_NEAR(((const punto_t *)cp->elemento)->x, v.x, 1e-6);
        EXPECT_NEAR(((const punto_t *)cp->elemento)->y, 2.5, 1e-6);
        EXPECT_NEAR(cp->valor, 1.5, 1e-9);
        EXPECT_EQ(cp->hipotesis, 2);
        ASSERT_EQ(l_longitud(pl->cargasl), 2);
        const carga_lineal_t *cl = (const carga_lineal_t *)l_cola(pl->cargasl);
        EXPECT_NEAR(cl->valor, 0.6, 1e-9);
        EXPECT_EQ(cl->hipotesis, 1);
        EXPECT_NEAR(cl->origen->x, 0.0, 1e-6);
        EXPECT_NEAR(cl->extremo->x, 5.5, 1e-6);
        EXPECT_NEAR(cl->extremo->y, 5.0, 1e-6);
        ASSERT_EQ(l_longitud(pl->cargass), 1);
        const carga_superficial_t *cs = (const carga_superficial_t *)l_cabeza(pl->cargass);
        EXPECT_NEAR(cs->valor, 0.25, 1e-9);
        EXPECT_EQ(cs->hipotesis, 2);
        suelta(pl);
    }
}

// The loads row's "edit CCE": in the special load cases dialog a third case
// is added as a new live-load hypothesis and accepted; a point load is
// then given that case and put at (2.75, 2.5); the group saved and the
// program left, which writes the job.
TEST_F(TrabexEdicion, UnCasoDeCargaEspecialNuevoLlegaALasCargasYALaObra)
{
    GuionSesion g;
    g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(30, 25);
    g.clic_item(2004, 7);
    g.clic_item(3000, 19).elige_popup(3000, 3, 3).clic_aceptar(3000);
    valores_de_carga(g, 0, "1.5", "3");
    g.clic_en_planta(2.75, 2.5);
    anula_en(g, 8.0, 2.0);
    g.clic_item(2004, 6);
    g.registro(en_menu(1)).menu(3, 34);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = ejecuta(unidad, g, "/G:1");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];

    planta_uni_t *pl = lee_grupo(1);
    ASSERT_NE(pl, nullptr);
    ASSERT_NE(vdefObra.asigCCE, nullptr);
    ASSERT_EQ(vdefObra.asigCCE->numCCE, 3);
    EXPECT_EQ(vdefObra.asigCCE->tipoCCE[0], -1);
    EXPECT_EQ(vdefObra.asigCCE->tipoCCE[1], -2);
    EXPECT_EQ(vdefObra.asigCCE->tipoCCE[2], 2);
    ASSERT_EQ(l_longitud(pl->cargasp), 1);
    const carga_puntual_t *cp = (const carga_puntual_t *)l_cabeza(pl->cargasp);
    EXPECT_NEAR(cp->valor, 1.5, 1e-9);
    EXPECT_EQ(cp->hipotesis, 3);
    suelta(pl);
}

// The hollow-core view options of a floor with a hollow-core panel (the
// test job): the drawings' label picture opens the label-style picker,
// style 5 is clicked and accepted, the options accepted, and the program
// left; nothing hangs and the configuration keeps the style.
TEST_F(TrabexEdicion, VistasDeAlveoplacasEligenElEstiloDeRotulo)
{
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    prueba_trabex_tipo_panyo(PANYO_ALVEOPLACA);
    const BOOL escrita = prueba_trabex_escribe("\\USR\\VELK\\Q8W\\DATOS\\PRUEBA.Q8E", CIERTO);
    prueba_trabex_tipo_panyo(PANYO_UNIDIR);
    obra_libera(&vdefObra);
    ASSERT_TRUE(escrita);
    const char *const CONFIGURACION = "\\usr\\VELK\\Q8W\\confgce.cfg";
    GuionSesion g;
    g.registro(en_menu(0)).menu(29, 1664).clic_item(2014, 14).clic_item(2016, 5).clic_aceptar(2016).clic_aceptar(2014);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
    EntornoPrueba entorno("VELKTEST", "1");
    ResultadoSesion r = prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"PRUEBA", "/G:1"},
                                                {ERRORES, MENSAJES, CONFIGURACION}, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    // the drawings' style changed, the screen's as it was
    const std::string &cfg = r.ficheros[CONFIGURACION];
    EXPECT_NE(cfg.find("5\t; Indice rotulo en plano"), std::string::npos) << cfg;
    EXPECT_NE(cfg.find("1\t; Indice rotulo en pantalla"), std::string::npos) << cfg;
}

}  // namespace

