// prueba_sesion.h - the session builder: a program of the suite driven
// through a recorded session, for the tests of every subsystem.
//
// A test writes what a user does as a readable list of events; the builder
// turns it into a session file (the recorder's format: header, records with
// a bare line feed, the final F), writes the session control file that
// makes the next program replay it, runs the program to its end and hands
// back its exit code and the files asked for (snapshots the program wrote,
// its transcript).  The program must start the session recorder
// (ses_InicSesiones) as the environment does.
//
//     GuionSesion g;
//     g.ventana(0, 0, 8, 6, 100)        // the screen window the replay sets
//      .tecla('D')                      // a key
//      .clic_item(1, 9)                 // a click on item 9 of dialog 1
//      .clic_punto(2.5, 1.0)            // a click at a model point
//      .menu(3, 0)                      // a menu choice
//      .cierra();                       // closing the main window
//     ResultadoSesion r = prueba_ejecuta_sesion(unidad, g, programa, {"800x600"},
//                                               {"\\SESIONES\\DATOS\\SALIDA.TXT"});
//     EXPECT_EQ(r.codigo, 0);
//
// Events and their records:
//   tecla(c), teclas("texto")   T records, one a character (an extended key:
//                               its second code * 256)
//   clic(x, y)                  R records of a press and a release of the
//                               first button at pixel (x, y), y counted up
//                               from the bottom row, as the cursor reader
//                               gives it
//   clic_punto(x, y)            the same at the pixel of a model point,
//                               through the window set with ventana() and
//                               the drawing zone's corner set with zona()
//   clic_en_planta(x, y)        a V record that puts the pointer in the
//                               drawing zone at that point, then clic_punto
//   puntero_en_planta(x, y)     that V record alone: the pointer moved there
//   clic_item(d, i)             t records of a press and a release at the
//                               middle of item i of dialog d (control id
//                               i + 1000), whatever size it has on replay
//   clic_aceptar(d), clic_cancelar(d)  the same on the dialog's accept and
//                               cancel buttons (its first items of kinds 0
//                               and 1, control ids 1 and 2)
//   clic_control(d, id)         the same on the control of that id
//   teclas_item(d, i, "texto")  t records of key down and up to item i
//   tecla_item(d, i, vk)        t records of key down and up of the virtual
//                               key vk to item i of dialog d (the keys of an
//                               open pop-up list: Home, Down, Enter...)
//   menu(op, sub), linea_estado(v)   M and L records
//   boton_estado(id)            a click on button id of the status line as
//                               the recorder writes it: the pointer in the
//                               status-line zone, the press, the L record
//                               of the button, the release (25 undo, 26 redo)
//   puntero_en_item(d, i, x, y, ancho, alto)  a t record of the pointer
//                               moved to (x, y) of item i of dialog d, in a
//                               window recorded ancho x alto pixels (the
//                               replay scales it to the item's window)
//   pulsa_aqui(boton)           R records of a press and a release of the
//                               button where the pointer is (no position:
//                               x and y SES_PUNTERO_QUIETO), for a dialog
//                               that reads the pointer itself; with
//                               puntero_en_item, a drag is a press, moves
//                               and another press
//   elige_popup(d, i, fila)     the choice of row fila (from 0) of pop-up
//                               item i of dialog d
//   registro("...")             one record as written, for those with no
//                               event here (V: where the pointer is)
//   cierra()                    the closing of the main window (C C)
//   retardo(ms)                 a D record: only a replay with delays waits
// A script should end with cierra() or a key on which the program ends:
// after the final F a headless program has no more input and its blocking
// read ends it with exit code 3 (a question the script does not answer too).
//
// The session file is \SESIONES\DATOS\PRUEBA.log on the test's drive; the
// program runs with the drive's settings, headless, with the environment
// of the test.
#pragma once

#include <cmath>
#include <filesystem>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "plat_proceso.h"
#include "prueba_unidad.h"

class GuionSesion {
public:
    GuionSesion &ventana(double ox, double oy, double ancho, double alto, double pixels_metro)
    {
        ox_ = ox;
        oy_ = oy;
        escala_ = pixels_metro;
        registros_ += "S\t" + dbl(ox) + dbl(oy) + dbl(ancho) + dbl(alto) + dbl(pixels_metro) + "\n";
        return *this;
    }
    GuionSesion &tecla(int codigo)
    {
        registros_ += "T\t" + std::to_string(codigo) + "\t\n";
        return *this;
    }
    GuionSesion &teclas(const std::string &texto)
    {
        for (unsigned char c : texto) tecla(c);
        return *this;
    }
    GuionSesion &clic(int x, int y, char boton = '1')
    {
        registros_ += "R\t" + std::to_string(x) + "\t" + std::to_string(y) + "\t" + std::to_string(boton) + "\t\n";
        registros_ += "R\t" + std::to_string(x) + "\t" + std::to_string(y) + "\t" + std::to_string('0') + "\t\n";
        return *this;
    }
    GuionSesion &clic_punto(double x, double y)
    {
        return clic(zx_ + static_cast<int>(std::lround((x - ox_) * escala_)),
                    zy_ + static_cast<int>(std::lround((y - oy_) * escala_)));
    }
    // A click in a program's drawing zone at a model point: the pointer
    // there first (a V record: on the screen, its pixel, the point, zone 1,
    // the menu shown), then the press and release of clic_punto.
    GuionSesion &clic_en_planta(double x, double y, int menu = 0)
    {
        return puntero_en_planta(x, y, menu).clic_punto(x, y);
    }
    // The pointer moved into the drawing zone at a model point, no button.
    GuionSesion &puntero_en_planta(double x, double y, int menu = 0)
    {
        const int px = zx_ + static_cast<int>(std::lround((x - ox_) * escala_));
        const int py = zy_ + static_cast<int>(std::lround((y - oy_) * escala_));
        registros_ += "V\t1\t" + std::to_string(px) + "\t" + std::to_string(py) + "\t" + dbl(x) + dbl(y) + dbl(x) + dbl(y) +
                      "1\t" + std::to_string(menu) + "\t\n";
        return *this;
    }
    // The pixel of the drawing zone's lower left corner in the window the
    // cursor reader counts in (a program's zones put it above its status
    // lines): clic_punto counts from there.
    GuionSesion &zona(int px, int py)
    {
        zx_ = px;
        zy_ = py;
        return *this;
    }
    // Recorded in a window of 2 x 2 pixels at (1, 1): the replay scales it
    // to the middle of the item's present window.
    GuionSesion &clic_control(int16_t dialogo, int32_t control)
    {
        const uint32_t centro = (1u << 16) | 1u;
        registros_ += t(dialogo, control, 0x201, 1, centro, 2, 2);
        registros_ += t(dialogo, control, 0x202, 0, centro, 2, 2);
        return *this;
    }
    GuionSesion &clic_item(int16_t dialogo, int16_t item) { return clic_control(dialogo, item + 1000); }
    // A click in the cells of a list item at (x, y) of a window recorded
    // ancho x alto pixels, scaled by the replay to the cells' present window
    // (its first row: near the top).  The cells are the list's window 101
    // inside its columns' window 100.
    GuionSesion &clic_celdas(int16_t dialogo, int16_t item, int x, int y, int ancho, int alto)
    {
        const std::string camino = "3\t" + std::to_string(item + 1000) + "\t100\t101";
        const uint32_t punto = (static_cast<uint32_t>(y) << 16) | static_cast<uint32_t>(x);
        for (auto [m, w] : {std::pair{0x201u, 1u}, {0x202u, 0u}})
            registros_ += "t\t" + std::to_string(dialogo) + "\t" + camino + "\t" + std::to_string(m) + "\t" +
                          std::to_string(w) + "\t" + std::to_string(punto) + "\t" + std::to_string(ancho) + "\t" +
                          std::to_string(alto) + "\t\n";
        return *this;
    }
    GuionSesion &puntero_en_item(int16_t dialogo, int16_t item, int x, int y, int ancho, int alto)
    {
        const uint32_t punto = (static_cast<uint32_t>(y) << 16) | static_cast<uint32_t>(x);
        registros_ += t(dialogo, item + 1000, 0x200, 0, punto, ancho, alto);
        return *this;
    }
    // A press and a release of the first button at (x, y) of an item window
    // recorded ancho x alto pixels (the pointer put there first).
    GuionSesion &clic_en_item(int16_t dialogo, int16_t item, int x, int y, int ancho, int alto)
    {
        const uint32_t punto = (static_cast<uint32_t>(y) << 16) | static_cast<uint32_t>(x);
        registros_ += t(dialogo, item + 1000, 0x200, 0, punto, ancho, alto);
        registros_ += t(dialogo, item + 1000, 0x201, 1, punto, ancho, alto);
        registros_ += t(dialogo, item + 1000, 0x202, 0, punto, ancho, alto);
        return *this;
    }
    GuionSesion &pulsa_aqui(char boton = '1')
    {
        const std::string quieto = "-32768\t-32768\t";   // SES_PUNTERO_QUIETO (sesion.h)
        registros_ += "R\t" + quieto + std::to_string(boton) + "\t\n";
        registros_ += "R\t" + quieto + std::to_string('0') + "\t\n";
        return *this;
    }
    GuionSesion &clic_aceptar(int16_t dialogo) { return clic_control(dialogo, 1); }
    GuionSesion &clic_cancelar(int16_t dialogo) { return clic_control(dialogo, 2); }
    // Key down and up of each character's key (letters and digits: their
    // own virtual keys; a blank is the space bar; a point, a comma, a
    // minus sign, a slash and a backslash their keys of the main block,
    // 0xBE, 0xBC, 0xBD, 0xBF and 0xDC, as the platform layer maps them:
    // their ASCII codes would be other keys, 0x2F help and 0x5C the
    // right Windows key, which type nothing).
    GuionSesion &teclas_item(int16_t dialogo, int16_t item, const std::string &texto)
    {
        for (unsigned char c : texto) {
            uint32_t vk = (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
            if (c == '.') vk = 0xBE;
            if (c == ',') vk = 0xBC;
            if (c == '-') vk = 0xBD;
            if (c == '/') vk = 0xBF;
            if (c == '\\') vk = 0xDC;
            registros_ += t(dialogo, item + 1000, 0x100, vk, 1, 0, 0);
            registros_ += t(dialogo, item + 1000, 0x101, vk, 0xC0000001u, 0, 0);
        }
        return *this;
    }
    GuionSesion &tecla_item(int16_t dialogo, int16_t item, uint32_t vk)
    {
        registros_ += t(dialogo, item + 1000, 0x100, vk, 1, 0, 0);
        registros_ += t(dialogo, item + 1000, 0x101, vk, 0xC0000001u, 0, 0);
        return *this;
    }
    GuionSesion &registro(const std::string &linea)
    {
        registros_ += linea;
        if (linea.empty() || linea.back() != '\n') registros_ += "\n";
        return *this;
    }
    GuionSesion &menu(int opcion, int subopcion)
    {
        registros_ += "M\t" + std::to_string(opcion) + "\t" + std::to_string(static_cast<uint16_t>(subopcion)) + "\t\n";
        return *this;
    }
    GuionSesion &linea_estado(int valor)
    {
        registros_ += "L\t" + std::to_string(valor) + "\t\n";
        return *this;
    }
    GuionSesion &boton_estado(int id)
    {
        registros_ += "V\t1\t0\t0\t0.0\t0.0\t0.0\t0.0\t6\t0\t\n";
        registros_ += "R\t1\t1\t" + std::to_string('1') + "\t\n";
        linea_estado(id);
        registros_ += "R\t1\t1\t" + std::to_string('0') + "\t\n";
        return *this;
    }
    // Recorded as the dialog's own message (an empty control path): the
    // replay sets the row and closes the list as the user's choice does.
    GuionSesion &elige_popup(int16_t dialogo, int16_t item, int fila)
    {
        registros_ += "t\t" + std::to_string(dialogo) + "\t0\t2026\t" + std::to_string(fila) + "\t" +
                      std::to_string(item) + "\t0\t0\t\n";
        return *this;
    }
    GuionSesion &cierra()
    {
        registros_ += "C\tC\t\n";
        return *this;
    }
    GuionSesion &retardo(long ms)
    {
        registros_ += "D," + std::to_string(ms) + "\n";
        return *this;
    }
    // The session file's bytes.
    std::string texto() const { return "[0000000000]" + registros_ + "F\n"; }

private:
    static std::string dbl(double v)
    {
        char b[64];
        snprintf(b, sizeof b, (v >= 0.999999 || v <= -0.999999) ? "%f\t" : "%g\t", v);
        return b;
    }
    static std::string t(int16_t dialogo, int32_t control, uint32_t mensaje, uint32_t wparam, uint32_t lparam, int ancho,
                         int alto)
    {
        return "t\t" + std::to_string(dialogo) + "\t1\t" + std::to_string(control) + "\t" + std::to_string(mensaje) +
               "\t" + std::to_string(wparam) + "\t" + std::to_string(lparam) + "\t" + std::to_string(ancho) + "\t" +
               std::to_string(alto) + "\t\n";
    }
    std::string registros_;
    double ox_ = 0, oy_ = 0, escala_ = 1;
    int zx_ = 0, zy_ = 0;   // the drawing zone's corner in pixels
};

struct ResultadoSesion {
    int codigo = -1;                              // the program's exit code
    std::map<std::string, std::string> ficheros;  // each file asked for, by its suite path; absent: not written
};

// Suite path (either slash, from the drive's root) to the test drive's Linux path.
inline std::filesystem::path prueba_ruta_en_unidad(const UnidadPrueba &unidad, const std::string &suite)
{
    std::string r = suite;
    for (char &c : r)
        if (c == '\\') c = '/';
    while (!r.empty() && r[0] == '/') r.erase(0, 1);
    return unidad.en(r);
}

// Runs the program with its arguments (nothing written before: a session
// left running by the program before goes on) in the drive's root folder
// and collects the files asked for (suite paths on the drive).  The program runs headless unless
// ventanas names another window system ("x11", with DISPLAY set).
inline ResultadoSesion prueba_ejecuta_programa(const UnidadPrueba &unidad, const std::string &programa,
                                               std::vector<std::string> argumentos, std::vector<std::string> ficheros,
                                               const char *ventanas = "headless")
{
    EntornoPrueba entorno("VELK_VENTANAS", ventanas);
    std::vector<const char *> args;
    for (const std::string &a : argumentos) args.push_back(a.c_str());
    args.push_back(nullptr);
    ResultadoSesion r;
    // The program's current folder (where it keeps paramvar.uni and its work
    // files) is the test's drive, never the build folder every test shares.
    const std::filesystem::path antes = std::filesystem::current_path();
    std::filesystem::current_path(unidad.en(""));
    r.codigo = plat_proceso_ejecuta(programa.c_str(), args.data());
    std::filesystem::current_path(antes);
    for (const std::string &f : ficheros) {
        std::filesystem::path p = prueba_ruta_en_unidad(unidad, f);
        if (std::filesystem::exists(p)) r.ficheros[f] = UnidadPrueba::lee(p);
    }
    return r;
}

// Writes the session file and the control file ("RS": no waiting for D
// records; con_retardos "RC"), runs the program with its arguments and
// collects the files asked for (suite paths on the drive).
inline ResultadoSesion prueba_ejecuta_sesion(const UnidadPrueba &unidad, const GuionSesion &guion,
                                             const std::string &programa, std::vector<std::string> argumentos,
                                             std::vector<std::string> ficheros, bool con_retardos = false)
{
    UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), guion.texto());
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"),
                          std::string(con_retardos ? "RC" : "RS") + "\\SESIONES\\DATOS\\PRUEBA.log");
    return prueba_ejecuta_programa(unidad, programa, argumentos, ficheros);
}
