// prueba_sesion_captura.h - the pictures that velk_prueba_sesion_captura
// (TRABEX with a picture taken while the references operation runs and,
// on an X11 screen, the screen checked after every step; see
// prueba_sesion_captura.cpp) writes on the test's drive.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#define PRUEBA_CAPTURA_REFERENCIAS_PNG "\\SESIONES\\DATOS\\REFERENCIAS.PNG"
#define PRUEBA_CAPTURA_REFERENCIAS_ZONAS "\\SESIONES\\DATOS\\REFERENCIAS.TXT"
// The panel operation's dome view, once it has drawn its domes.
#define PRUEBA_CAPTURA_CASETONES_PNG "\\SESIONES\\DATOS\\CASETONES.PNG"
#define PRUEBA_CAPTURA_CASETONES_ZONAS "\\SESIONES\\DATOS\\CASETONES.TXT"
// The column reinforcement dialog's floor rows: at each event of the
// dialog, the section drawing of every row shown, written over the last
// one (so the file holds the rows as the dialog last showed them).  A row:
//     item <id> <width> <height>
// then <height> lines of <width> characters over the item less 2 pixels on
// each side (its rectangle holds its right and bottom pixels): '.' the ground of its top left pixel, '#' any other colour.
#define PRUEBA_CAPTURA_SECCIONES_ARMADO "\\SESIONES\\DATOS\\SECCIONES.TXT"
// The column-entry mode's plan while the column search shows its marks
// (the first pass that finds some column or shear wall marked).
#define PRUEBA_CAPTURA_MARCAS_PNG "\\SESIONES\\DATOS\\MARCAS.PNG"
#define PRUEBA_CAPTURA_MARCAS_ZONAS "\\SESIONES\\DATOS\\MARCAS.TXT"
// The floor plan the first pass that finds the envelope view showing an
// alignment with its stations; again after the view has gone.
#define PRUEBA_CAPTURA_ENVOLVENTES_PNG "\\SESIONES\\DATOS\\ENVOLV.PNG"
#define PRUEBA_CAPTURA_ENVOLVENTES_ZONAS "\\SESIONES\\DATOS\\ENVOLV.TXT"
// The same plan the first pass that finds a column or shear wall flagged
// (state 2).
#define PRUEBA_CAPTURA_MARCADOS_PNG "\\SESIONES\\DATOS\\MARCADOS.PNG"
#define PRUEBA_CAPTURA_MARCADOS_ZONAS "\\SESIONES\\DATOS\\MARCADOS.TXT"
// The floor-position picker's elevation (item 2 of its dialog), in the same
// form at each event of the dialog, over the item less 3 pixels a side (the
// area the elevation clears: '.' its ground).
#define PRUEBA_CAPTURA_ALZADO_PLANTAS "\\SESIONES\\DATOS\\ALZADO.TXT"

// The dialogs of the column and floor rows, one picture a state: each time
// an event of the dialog finds it changed since the last picture, one more
// is appended:
//     captura
//     rect <id> <visible 0/1> <left> <top> <right> <bottom>     (some items)
//     texto <id> <visible 0/1> <text>                          (some items)
//     item <id> <width> <height>
//     <height> lines of <width> characters over the item less 3 pixels a
//     side: '.' the colour of that area's top left pixel, any other colour
//     a letter of its own for the whole run ('a' the first met ...)
//     fin
// The per-floor coefficients dialog: rects of 0, 2, 6 and the slots' value
// items 8, 44, 52; texts 146, 147; item 2 (the elevation).
#define PRUEBA_CAPTURA_COEFICIENTES "\\SESIONES\\DATOS\\COEFIC.TXT"
// The column vertical-loads dialog: rect of 4; item 4 (the units table).
#define PRUEBA_CAPTURA_CARGAS_VERTICALES "\\SESIONES\\DATOS\\CARGASV.TXT"
// The floors dialog: item 2 (the elevation).
#define PRUEBA_CAPTURA_ALTURAS "\\SESIONES\\DATOS\\ALTURAS.TXT"

// The same form, with two more kinds of line:
//     etiqueta <id> <kind> <left> <top> <right> <bottom> <text width> <text>
//         each visible item with a window and a label (kinds 0 to 5 and 12):
//         its window in the dialog's client pixels (right and bottom
//         excluded) and the width in pixels of its text (mnemonic marks
//         left out) in the font the window draws it with
//     lista <id> <lines> <first shown> <lines shown> <current line>
//     linea <line> <the cells' texts, each after a tab>     (each line shown)
//     celdas <width> <height>
//         then <height> lines over the list's cells window, every colour
//         a letter of the run's own ('.' is not used)
//     color <letter> <rrggbb>     (each letter of the cells picture)
//     and several "item" pictures a capture.
// The placed shear-wall dialog: rects of 5 and 16, texts 7, 9, 14, 15,
// the labels; items 5 (the wall on the job's elevation) and 16 (the type's
// plan).
#define PRUEBA_CAPTURA_PANTALLA "\\SESIONES\\DATOS\\PANTALLA.TXT"
// The shear-wall type editor: rect of 2, text 15, the labels; item 2.
#define PRUEBA_CAPTURA_TIPOS_PANTALLA "\\SESIONES\\DATOS\\TIPOSPAN.TXT"
// The segment thickness dialog: the labels; its list 1.
#define PRUEBA_CAPTURA_ESPESORES_PANTALLA "\\SESIONES\\DATOS\\ESPPAN.TXT"
// The column edit dialog: text of 256 (the top row's profile button), the
// labels; item 17 (the top row's section).
#define PRUEBA_CAPTURA_EDICION_PILAR "\\SESIONES\\DATOS\\EDPILAR.TXT"
// The shear-wall side's reinforcement dialog: rect of 7, the labels; item 7
// (the sketch of the side).
#define PRUEBA_CAPTURA_ARMADO_PANTALLA "\\SESIONES\\DATOS\\ARMPAN.TXT"
// The column reinforcement dialog's worst-case list (item 5): rect and
// text of 5, the list.
#define PRUEBA_CAPTURA_PESIMOS "\\SESIONES\\DATOS\\PESIMOS.TXT"
// The earth-pressure dialog of a wall: the labels; items 3, 4 and 5 (the
// sketches), each followed by the colours of its letters:
//     color <letter> <rrggbb>
#define PRUEBA_CAPTURA_EMPUJES_MURO "\\SESIONES\\DATOS\\EMPMUR.TXT"
// The preview of the wall's earth-pressure law: items 1, 2 and 3, each
// with the colours of its letters.
#define PRUEBA_CAPTURA_LEY_EMPUJES "\\SESIONES\\DATOS\\LEYEMP.TXT"
// The job's earth-pressure definitions: items 8 and 9 (the sketches of the
// current definition's situations), with their colours.
#define PRUEBA_CAPTURA_DEFINICIONES_EMPUJE "\\SESIONES\\DATOS\\DEFEMP.TXT"
// The situation editor: item 2 (its sketch), with its colours.
#define PRUEBA_CAPTURA_SITUACION_EMPUJE "\\SESIONES\\DATOS\\SITEMP.TXT"
// The wall reinforcement dialog of a basement wall: its title as text -1,
// rect and item 6 (the plan of the pieces), texts 17 (the left face's
// vertical spacing) and 55 (the compliance of the piece shown), the labels.
#define PRUEBA_CAPTURA_ARMADO_MURO "\\SESIONES\\DATOS\\ARMMUR.TXT"
// The frame editor's dialog: rect and item 0 (the elevation zone), text
// 31 (the message line), the labels.
#define PRUEBA_CAPTURA_EDITOR_PORTICO "\\SESIONES\\DATOS\\EDPORT.TXT"
// Where the frame editor draws the count text of the first bar of its
// schedules, each time the dialog's events find it moved, one line:
//     cuenta <x> <y> <width> <height> <count>
// (x, y) the text's middle in pixels of the drawing zone's window (item 0),
// width x height that window's size, count the bar's present count.
#define PRUEBA_CAPTURA_EDITOR_CUENTA "\\SESIONES\\DATOS\\EDCUENTA.TXT"
// The message boxes of the dialog engine (information, errors,
// questions), one picture a state of each:
//     captura
//     caja <title>
//     texto <the box's text, its line breaks as "\n">
//     etiqueta ...                    (its buttons)
//     item <id> ...                   (the text's item, as above)
//     fin
// and every box of the platform (a system message box), once, as it has
// been answered:
//     sistema <buttons> <icon> <answer> <title>
//     texto <its text, line breaks as "\n">
//     fin
#define PRUEBA_CAPTURA_CAJAS "\\SESIONES\\DATOS\\CAJAS.TXT"

// Set (to any value) in the driver's environment, on an X11 screen: after
// each pass of the environment's loop, once what it drew has gone to the
// screen, the X window as the server holds it is compared with the screen
// the window system holds.  One line a check in PRUEBA_CAPTURA_X11_PASOS:
//     <check> <pass> <differing pixels> <x0> <y0> <x1> <y1>
//     <origin x> <origin y> <pixels a metre> <client x> <client y> <client height> <menu>
// (the box of the differing pixels, 0 0 0 0 when none, -1 pixels when the
// X window could not be read; the drawing zone's scale as the end-of-run
// zones give it, the client area's corner on the screen, the menu shown);
// the X window of
// check n as PRUEBA_CAPTURA_X11_PNG with n in it (%03d), and the window
// system's screen beside it (PRUEBA_CAPTURA_X11_PNG_SISTEMA) where they
// differ.  The main window's frame and its close box, in screen pixels, are
// the first line:  ventana <x0> <y0> <x1> <y1> cierre <x0> <y0> <x1> <y1>
// With the variable set to "cierre", the clicks of the close box and of the
// question's button that follow the recorded session are lines too:
//     clic cierre <x> <y>        clic caja <x> <y> <the box's title>
// and each check is followed by the name of the X window as the server
// holds it:  titulo <name>
#define PRUEBA_CAPTURA_X11 "VELK_PRUEBA_PANTALLA_X11"
// exit code of a "cierre" run from a driver built without the X test
// extension, which cannot click for the person
#define PRUEBA_CAPTURA_SIN_CLIC 97
#define PRUEBA_CAPTURA_X11_PASOS "\\SESIONES\\DATOS\\X11PASOS.TXT"
#define PRUEBA_CAPTURA_X11_PNG "\\SESIONES\\DATOS\\X11_%03d.PNG"
#define PRUEBA_CAPTURA_X11_PNG_SISTEMA "\\SESIONES\\DATOS\\SIS_%03d.PNG"

// The drawings of a file in the form of PRUEBA_CAPTURA_SECCIONES_ARMADO as
// a test reads them: each item's id, size and lines ('#' ink, '.' ground).
struct prueba_dibujo_captura_t {
    int id = 0, ancho = 0, alto = 0;
    std::vector<std::string> filas;
};
inline std::vector<prueba_dibujo_captura_t> prueba_lee_dibujos_captura(const std::string &texto)
{
    std::vector<prueba_dibujo_captura_t> v;
    std::istringstream in(texto);
    std::string palabra;
    while (in >> palabra && palabra == "item") {
        prueba_dibujo_captura_t d;
        in >> d.id >> d.ancho >> d.alto;
        for (int j = 0; j < d.alto; j++) {
            std::string f;
            in >> f;
            d.filas.push_back(f);
        }
        v.push_back(d);
    }
    return v;
}

// The results gallery: with PRUEBA_CAPTURA_GALERIA set (on any window
// system), each time the end of an event's handling has gone to the screen
// with no message waiting (everything asked painted) and the screen differs
// from the last picture, it is pictured anew: the X server's window on an
// X11 screen (what the person sees), the window system's screen otherwise,
// written to PRUEBA_CAPTURA_GALERIA_PNG with the picture's number, and one
// record appended to PRUEBA_CAPTURA_GALERIA_TXT:
//     vista <n> <width> <height> <pixels the X picture differs from the
//           window system's screen, 0 headless>
//     ventana <main 0/1> <left> <top> <right> <bottom> <title>
//         each visible top-level window, screen pixels (right and bottom
//         excluded); after the main window's line
//     cliente <left> <top> <right> <bottom>     its client area
//     texto <ink> <left> <top> <right> <bottom> <text>
//         each text the window system drew since the last picture, its box
//         on the image it drew on and the pixels of that box whose colour
//         stands apart (48 or more in some channel) from the colour most of
//         the box has, what lies under the text (the text as drawn: the
//         window code page)
//     plano <as a box 0/1> <rows> <x> <y> <text>
//         each text of a drawing drawn since (the program's code page):
//         whether it went down as its filled box, its height in pixels and
//         its reference pixel
//     fin
#define PRUEBA_CAPTURA_GALERIA "VELK_PRUEBA_GALERIA"
#define PRUEBA_CAPTURA_GALERIA_TXT "\\SESIONES\\DATOS\\GALERIA.TXT"
#define PRUEBA_CAPTURA_GALERIA_PNG "\\SESIONES\\DATOS\\GAL%03d.PNG"

// The 3D view of the calculated model (dialog 180) once its first pass has
// drawn the five views: rects of 1, 5, 8, 11 and 14, text 21 (elements
// drawn / elements of the model), the labels, and items 1
// (the main view) and 8 (the x-z view); the dialog's window as a PNG.
#define PRUEBA_CAPTURA_VISTA_3D "\\SESIONES\\DATOS\\VISTA3D.TXT"
#define PRUEBA_CAPTURA_VISTA_3D_PNG "\\SESIONES\\DATOS\\VISTA3D.PNG"
// The 3D view's axis arrows at its last event: one line a small view, "eje
// <item> <pixel of the horizontal shaft> <of the vertical one> <of the
// ground below their start>" (RGB in hex).
#define PRUEBA_CAPTURA_EJES_3D "\\SESIONES\\DATOS\\EJES3D.TXT"
// The 3D view's selection box by numbers (dialog 185) at each event: texts
// 10 to 21 (x, y, z: least shown, lower, upper, greatest shown).
#define PRUEBA_CAPTURA_CAJA_3D "\\SESIONES\\DATOS\\CAJA3D.TXT"
// The 3D view's export dialog (187) at each event: text 4 (the file name).
#define PRUEBA_CAPTURA_DXF_3D "\\SESIONES\\DATOS\\DXF3D.TXT"
