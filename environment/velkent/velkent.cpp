// velkent - a small program on the interactive environment, in the place of
// a floor program: the environment started with its flags, two menus of a
// few options, the application's event hook and an exit that asks the exit
// question.
//
//     VELK_RAIZ=<build>/unidad [VELK_VENTANAS=x11] velkent [-f FINAL] [GUION]
//
// On an X11 screen a person drives it.  Headless it follows a script: the
// file GUION, or the built-in one (a session of menu picks that ends
// through the exit question).  One command a line, run one at a time, each
// when the input of the previous one has been taken:
//
//     menu M I        pick option I of menu M (shows menu M first)
//     clic X Y        first button at client pixel X, Y (rows from the top)
//     derecho X Y     second button there
//     mueve X Y       pointer to X, Y
//     boton N         pick status-line button N
//     icono N         pick icon N of the icon menu on the screen
//     pausa MS        wait MS milliseconds
//     responde si|no  answer of the next question box
//     cierra          the system close command of the main window
//     maximiza | restaura | tamanyo W H
//     png RUTA        the main window as a PNG file (suite path)
//     estado          print the state reached
//     modelo          print the lines drawn and whether undo / redo are possible
//     marca NOMBRE    keep the lines as they are now under NOMBRE
//     compara NOMBRE  print whether the lines are those kept under NOMBRE
//     origen          print the status line's origin ("ninguno" when none)
//     ventana         print the window shown (model units) and whether every line is in it
//     espera_peticion wait (real time) until another start asks for the window
//     # ...           a comment
//
// It prints what its options see ("opcion ..."), the answers of the exit
// question ("salir: ...") and "resultado: N" at the end (exit code 0; 2 for
// a script it cannot read or a bad argument).  With -f, the state it ends
// in (the lines, undo and redo, the current option and menu, the grid step,
// the orthogonal mode, the answers of the exit question) is also written to
// the file FINAL (a suite path), whatever size its window had.
//
// A session replayed from the session control file drives it instead of a
// script: no script command runs and no question box answers itself, so
// that only the recorded input reaches it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "acercade.h"
#include "bucledlg.h"
#include "ctrlmenu.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "entorno.h"
#include "final.h"
#include "linestat.h"
#include "lsdibujo.h"
#include "mensajes.h"
#include "menutext.h"
#include "micono.h"
#include "plat_entrada.h"
#include "plat_instancia.h"
#include "plat_reloj.h"
#include "plat_ventana.h"
#include "plat_ventana_sis.h"
#include "plat_ventanas.h"
#include "plat_unidad.h"
#include "punto.h"
#include "sesion.h"
#include "undoredo.h"
#include "escalas.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "winprog.h"
#include "zonas.h"

static bool s_sin_pantalla = true;
static std::vector<std::string> s_guion;
static size_t s_paso = 0;
static std::vector<bool> s_respuestas;
static bool s_esperando_peticion = false;
static int s_pasadas_contar = 0;
static micono_t *s_iconos = NULL;
static bool s_reproduccion = false;        // a replayed session drives the program
static std::string s_salidas;              // the answers of the exit question, in order

typedef struct {
    int modo;   // the program's mode, shown by the event hook
} contexto_t;
static contexto_t s_contexto = {0};

/* ---------------------------------------------------------------- options */

static int op_contar(char tecla, int opcion, void *)
{
    if (opcion == -1) {
        printf("opcion contar: terminada desde fuera\n");
        return -1;
    }
    if (tecla == '0' && s_pasadas_contar == 0) printf("opcion contar: empieza\n");
    if (++s_pasadas_contar < 3) return 0;
    printf("opcion contar: %d pasadas\n", s_pasadas_contar);
    s_pasadas_contar = 0;
    return -1;
}

static int op_punto(char tecla, int opcion, void *)
{
    if (opcion == -1) return -1;
    punto_t *actual = NULL;
    opm_evento(tecla, &actual, NULL, NULL, NULL);
    if (tecla == '0') mens_pon_textos("Indique un punto", NULL, 7, 11);
    if (opm_pulsado()) {
        printf("opcion punto: %.3f %.3f\n", actual->x, actual->y);
        return -1;
    }
    if (opm_tecla_boton2()) {
        printf("opcion punto: anulada\n");
        return -1;
    }
    return 0;
}

static const char *const s_dib1[] = {"C\x00\x00\x10", NULL};
static const char *const s_dib2[] = {"R\xF0\xF4\x20\x10", NULL};
static const char *const s_dib3[] = {"L\xF0\xF0\x10\x10L\xF0\x10\x10\xF0", NULL};
static const char *const s_dib4[] = {"E\x01\x01\x18\x0C", NULL};
static const char *const s_dib5[] = {"r\xF0\xF0\x10\x10", NULL};
static const char *const s_dib6[] = {"T\xF4\xF8" "A", NULL};
static const micono_dibujo_t s_dibujos[6] = {s_dib1, s_dib2, s_dib3, s_dib4, s_dib5, s_dib6};

static int op_iconos(char, int opcion, void *)
{
    if (opcion == -1) {
        micono_cierra_actual();
        return -1;
    }
    if (s_iconos == NULL) {
        // "C" with a zero operand would end the string: the circle is built here.
        static char circulo[5] = {'C', 1, 1, 12, 0};
        static const char *const d1[] = {circulo, NULL};
        static micono_dibujo_t dibujos[6];
        for (int i = 0; i < 6; i++) dibujos[i] = s_dibujos[i];
        dibujos[0] = d1;
        s_iconos = micono_crea(80, 50, 6, dibujos, 1);
        char *viejo = micono_pon_titulo(s_iconos, "Variante");
        free(viejo);
    }
    int r = micono_ejecuta(s_iconos);
    if (r < 0) return 0;
    printf("opcion iconos: %d\n", r);
    micono_cierra_actual();
    return -1;
}

static int op_origen(char, int opcion, void *)
{
    if (opcion == -1) return -1;
    punto_t *p = p_crea(0, 0);
    ls_pon_punto_origen(p);
    p_libera(p);
    printf("opcion origen: 0 0\n");
    return -1;
}

static int op_ortogonal(char, int opcion, void *)
{
    if (opcion == -1) return -1;
    ls_ortogonal_cambia();
    printf("opcion ortogonal: %d\n", ls_ortogonal() ? 1 : 0);
    return -1;
}

static void func_salir(void *);

static int op_salir(char, int opcion, void *dialogo)
{
    if (opcion == -1) return -1;
    func_salir(dialogo);
    return -1;
}

/* ---------------------------------------------------------------- the model: lines, with undo */

typedef struct {
    double x1, y1, x2, y2;
} linea_t;
typedef std::vector<linea_t> modelo_t;
static modelo_t s_modelo;
static std::map<std::string, modelo_t> s_marcas;   // states kept by the script's "marca"

enum { TIPO_MODELO = 1 };

static void *copia_modelo(void *dato, int32_t) { return new modelo_t(*static_cast<modelo_t *>(dato)); }
static void destruye_modelo(void *copia, int32_t) { delete static_cast<modelo_t *>(copia); }
static int compara_modelo(void *guardado, void *dato, int32_t)
{
    const modelo_t &a = *static_cast<modelo_t *>(guardado), &b = *static_cast<modelo_t *>(dato);
    if (a.size() != b.size()) return 0;
    for (size_t i = 0; i < a.size(); i++)
        if (a[i].x1 != b[i].x1 || a[i].y1 != b[i].y1 || a[i].x2 != b[i].x2 || a[i].y2 != b[i].y2) return 0;
    return 1;
}
// The model as the drawing zone shows it, and its extents (a twentieth more
// on every side with the margin), merged with the box the environment hands in.
static void dibuja_modelo(vplan_salida_t *s)
{
    vplan_atributos(s, VPLAN_NOCAMBIAR, 0, 1, 14, 0, VPLAN_NOCAMBIAR);
    for (const linea_t &l : s_modelo) vplan_linea(s, l.x1, l.y1, l.x2, l.y2);
}
static int16_t limites_modelo(double *xmin, double *ymin, double *xmax, double *ymax, int16_t margen)
{
    if (s_modelo.empty()) return 0;
    double a = s_modelo[0].x1, b = s_modelo[0].y1, c = a, d = b;
    for (const linea_t &l : s_modelo) {
        a = std::min({a, l.x1, l.x2}), b = std::min({b, l.y1, l.y2});
        c = std::max({c, l.x1, l.x2}), d = std::max({d, l.y1, l.y2});
    }
    const double m = margen ? 0.05 * std::max(c - a, d - b) : 0.0;
    *xmin = std::min(*xmin, a - m), *ymin = std::min(*ymin, b - m);
    *xmax = std::max(*xmax, c + m), *ymax = std::max(*ymax, d + m);
    return 1;
}

static int instala_modelo(void *nuevo, void *, int32_t, void *)
{
    s_modelo = *static_cast<modelo_t *>(nuevo);
    delete static_cast<modelo_t *>(nuevo);
    printf("modelo instalado: %zu lineas\n", s_modelo.size());
    return 1;
}

// Two picked points, for the line and the move commands.
static bool s_hay_primero = false;
static punto_t s_primero = {0, 0};

// Takes a pick: true with both points in *a and *b.
static bool dos_puntos(char tecla, const char *primero, const char *segundo, punto_t *a, punto_t *b, bool *anulada)
{
    punto_t *actual = NULL;
    opm_evento(tecla, &actual, NULL, NULL, NULL);
    *anulada = false;
    if (tecla == '0' && !s_hay_primero) mens_pon_textos(primero, NULL, 7, 11);
    if (opm_tecla_boton2()) {
        s_hay_primero = false;
        *anulada = true;
        return false;
    }
    if (!opm_pulsado() || actual == NULL) return false;
    if (!s_hay_primero) {
        s_primero = *actual;
        s_hay_primero = true;
        mens_pon_textos(segundo, NULL, 7, 11);
        return false;
    }
    *a = s_primero;
    *b = *actual;
    s_hay_primero = false;
    return true;
}

static int op_linea(char tecla, int opcion, void *)
{
    if (opcion == -1) {
        s_hay_primero = false;
        return -1;
    }
    punto_t a, b;
    bool anulada;
    if (!dos_puntos(tecla, "Primer punto de la linea", "Segundo punto de la linea", &a, &b, &anulada))
        return anulada ? -1 : 0;
    unre_antes_de_accion(&s_modelo, TIPO_MODELO, "Linea");
    s_modelo.push_back({a.x, a.y, b.x, b.y});
    unre_despues_de_accion(&s_modelo, TIPO_MODELO, "Linea");
    ls_actualiza_undo_redo();
    printf("opcion linea: %zu lineas\n", s_modelo.size());
    return -1;
}

static int op_mover(char tecla, int opcion, void *)
{
    if (opcion == -1) {
        s_hay_primero = false;
        return -1;
    }
    punto_t a, b;
    bool anulada;
    if (!dos_puntos(tecla, "Punto base", "Punto de destino", &a, &b, &anulada)) return anulada ? -1 : 0;
    const double dx = b.x - a.x, dy = b.y - a.y;
    unre_antes_de_accion(&s_modelo, TIPO_MODELO, "Mover");
    for (linea_t &l : s_modelo) {
        l.x1 += dx;
        l.x2 += dx;
        l.y1 += dy;
        l.y2 += dy;
    }
    unre_despues_de_accion(&s_modelo, TIPO_MODELO, "Mover");
    ls_actualiza_undo_redo();
    printf("opcion mover: %zu lineas, %s\n", s_modelo.size(), dx != 0 || dy != 0 ? "desplazadas" : "en su sitio");
    return -1;
}

#define FIJA(texto, f) {-1, MENU_TEXTO_FIJO, const_cast<char *>(texto), MENU_HABILITADA, f}
static const opcion_menu_t s_menu0[] = {
    FIJA("Contar", op_contar),
    FIJA("Punto", op_punto),
    FIJA("Iconos", op_iconos),
    {-1, MENU_TEXTO_FIJO, const_cast<char *>("\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"), MENU_DESHABILITADA, NULL},
    FIJA("Salir", op_salir),
    {-1, MENU_TEXTO_FIJO, NULL, MENU_FIN, NULL},
};
static const opcion_menu_t s_menu1[] = {
    FIJA("Origen", op_origen),
    FIJA("Ortogonal", op_ortogonal),
    {-1, MENU_TEXTO_FIJO, const_cast<char *>("Desactivada"), MENU_DESHABILITADA, op_contar},
    FIJA("Linea", op_linea),
    FIJA("Mover", op_mover),
    {-1, MENU_TEXTO_FIJO, NULL, MENU_FIN, NULL},
};

/* ---------------------------------------------------------------- exit */

static void func_salir(void *)
{
    int16_t r = final_confirma(NULL);
    printf("salir: %s\n", r ? "si" : "no");
    s_salidas += r ? " si" : " no";
    fflush(stdout);
    if (r) plat_ventana_destruye(s_WinProg.hWndMain);
}

// Boxes answer themselves from the script: Enter accepts, Escape cancels.
static int16_t responde(qdlog d, qevt)
{
    static qdlog ultima = NULL;
    if (d != ultima && !s_reproduccion) {
        ultima = d;
        bool si = true;
        if (!s_respuestas.empty()) {
            si = s_respuestas.front();
            s_respuestas.erase(s_respuestas.begin());
        }
        plat_entrada_tecla(si ? PLAT_VK_RETURN : PLAT_VK_ESCAPE);
    }
    return 1;
}

/* ---------------------------------------------------------------- the script */

static void a_pantalla(int x, int y, int32_t *sx, int32_t *sy)
{
    plat_punto_t p = {x, y};
    plat_ventana_cliente_a_pantalla(s_WinProg.hWndMain, &p);
    *sx = p.x;
    *sy = p.y;
}

static void clic(int x, int y, int boton)
{
    int32_t sx, sy;
    a_pantalla(x, y, &sx, &sy);
    plat_entrada_clic(sx, sy, boton);
    plat_entrada_pausa(10);
}

static void estado(void)
{
    int m, i;
    ctrlm_opcion_actual(&m, &i);
    plat_rect_t r;
    plat_ventana_rect(s_WinProg.hWndMain, &r);
    printf("estado: opcion %d %d, menu %d, paso %.3f, ortogonal %d, ventana %d %d %d %d%s\n", m, i, menu_actual(),
           ls_paso(), ls_ortogonal() ? 1 : 0, r.izq, r.arr, r.der - r.izq, r.abj - r.arr,
           plat_ventana_maximizada(s_WinProg.hWndMain) ? " maximizada" : "");
}

static void orden(const std::string &linea)
{
    char o[64] = "";
    int a = 0, b = 0;
    char texto[512] = "";
    if (sscanf(linea.c_str(), "%63s", o) != 1 || o[0] == '#') return;
    std::string c = o;
    if (c == "menu" && sscanf(linea.c_str(), "%*s %d %d", &a, &b) == 2) {
        if (a != menu_actual() && (a == 0 || a == 1)) ctrlm_muestra_menu(a);
        int16_t x, y, w, h;
        if ((a == 0 || a == 1) && menu_caja_opcion(menus[a], b, &x, &y, &w, &h)) {
            int16_t arriba = static_cast<int16_t>(d_YSIZE() - (d_MENUY() + d_MENUYSIZE()));
            clic(d_MENUX() + x + w / 2, arriba + y + h / 2, 0);
        }
    } else if ((c == "clic" || c == "derecho") && sscanf(linea.c_str(), "%*s %d %d", &a, &b) == 2) {
        clic(a, b, c == "clic" ? 0 : 1);
    } else if (c == "mueve" && sscanf(linea.c_str(), "%*s %d %d", &a, &b) == 2) {
        int32_t sx, sy;
        a_pantalla(a, b, &sx, &sy);
        plat_entrada_mueve(sx, sy);
        plat_entrada_pausa(10);
    } else if (c == "boton" && sscanf(linea.c_str(), "%*s %d", &a) == 1) {
        lsb_barra_t *barras[3] = {lsv_barSistema, lsv_barLiterales, lsv_barBotones};
        for (lsb_barra_t *bar : barras)
            for (int k = 0; bar != NULL && k < bar->nbotones; k++)
                if (bar->botones[k]->id == a && bar->botones[k]->tipo != LSB_SEPARADOR_TIPO) {
                    lsb_boton_t *bt = bar->botones[k];
                    clic(bt->x + bt->ancho / 2, bt->y + bt->alto / 2, 0);
                }
    } else if (c == "icono" && sscanf(linea.c_str(), "%*s %d", &a) == 1) {
        const micono_t *m = micono_actual();
        if (m != NULL && a >= 1 && a <= m->niconos)
            clic(m->x + ((a - 1) % m->columnas) * m->dx + m->dx / 2, m->y + ((a - 1) / m->columnas) * m->dy + m->dy / 2, 0);
    } else if (c == "pausa" && sscanf(linea.c_str(), "%*s %d", &a) == 1) {
        plat_entrada_pausa(static_cast<uint64_t>(a > 0 ? a : 0));
    } else if (c == "responde" && sscanf(linea.c_str(), "%*s %511s", texto) == 1) {
        s_respuestas.push_back(strcmp(texto, "si") == 0);
    } else if (c == "cierra") {
        plat_mensaje_publica(s_WinProg.hWndMain, PLAT_WM_SYSCOMMAND, PLAT_SC_CLOSE, 0);
    } else if (c == "maximiza") {
        plat_mensaje_publica(s_WinProg.hWndMain, PLAT_WM_SYSCOMMAND, PLAT_SC_MAXIMIZE, 0);
    } else if (c == "restaura") {
        plat_mensaje_publica(s_WinProg.hWndMain, PLAT_WM_SYSCOMMAND, PLAT_SC_RESTORE, 0);
    } else if (c == "tamanyo" && sscanf(linea.c_str(), "%*s %d %d", &a, &b) == 2) {
        plat_rect_t r;
        plat_ventana_rect(s_WinProg.hWndMain, &r);
        plat_ventana_mueve(s_WinProg.hWndMain, r.izq, r.arr, a, b, CIERTO);
    } else if (c == "png" && sscanf(linea.c_str(), "%*s %511s", texto) == 1) {
        printf("png: %s\n", plat_ventana_guarda_png(s_WinProg.hWndMain, texto) == 0 ? texto : "no se pudo escribir");
    } else if (c == "estado") {
        estado();
    } else if (c == "modelo") {
        printf("modelo: %zu lineas, deshacer %d, rehacer %d\n", s_modelo.size(), unre_posible_UNDO() ? 1 : 0,
               unre_posible_REDO() ? 1 : 0);
    } else if (c == "marca" && sscanf(linea.c_str(), "%*s %511s", texto) == 1) {
        s_marcas[texto] = s_modelo;
    } else if (c == "compara" && sscanf(linea.c_str(), "%*s %511s", texto) == 1) {
        auto m = s_marcas.find(texto);
        bool igual = m != s_marcas.end() && compara_modelo(&m->second, &s_modelo, TIPO_MODELO);
        printf("compara %s: %s\n", texto, igual ? "igual" : "distinto");
    } else if (c == "origen") {
        punto_t *p = ls_punto_origen();
        if (p == NULL) {
            printf("origen: ninguno\n");
        } else {
            printf("origen: %.3f %.3f\n", p->x, p->y);
            p_libera(p);
        }
    } else if (c == "ventana") {
        double x1, y1, x2, y2;
        esc_GetVentanaMetros(&x1, &y1, &x2, &y2);
        bool dentro = true;
        for (const linea_t &l : s_modelo)
            dentro = dentro && std::min(l.x1, l.x2) >= x1 && std::max(l.x1, l.x2) <= x2 && std::min(l.y1, l.y2) >= y1 &&
                     std::max(l.y1, l.y2) <= y2;
        printf("ventana: %.3f %.3f %.3f %.3f, modelo %s\n", x1, y1, x2, y2, dentro ? "dentro" : "fuera");
    } else if (c == "espera_peticion") {
        s_esperando_peticion = true;
    } else {
        printf("guion: orden desconocida: %s\n", linea.c_str());
    }
    fflush(stdout);
}

// The application's event hook: every pass, the context record becomes the
// loop dialog; headless, the next script command runs once the input of the
// previous one has been taken.
static void gancho(void **dialogo, void **)
{
    *dialogo = &s_contexto;
    if (!s_sin_pantalla || s_reproduccion) return;
    if (s_esperando_peticion) {
        if (plat_instancia_num_peticiones() == 0) return;
        printf("activada por otra instancia\n");
        s_esperando_peticion = false;
    }
    if (plat_entrada_pendientes() > 0 || dlg_GetDlogPtr() != NULL) return;
    if (s_paso < s_guion.size()) {
        orden(s_guion[s_paso++]);
    } else if (s_paso == s_guion.size()) {
        // The script has ended: leave through the exit question.
        s_paso++;
        s_respuestas.push_back(true);
        orden("cierra");
    }
}

static const char *s_guion_propio[] = {
    "estado", "menu 0 0", "pausa 100", "menu 0 1", "clic 200 200", "menu 1 1", "menu 1 0", "menu 0 2",
    "pausa 50", "icono 4", "boton 8", "estado", "responde no", "cierra", "pausa 50", "estado",
};

static bool lee_guion(const char *ruta)
{
    FILE *f = fopen(ruta, "r");
    if (f == NULL) return false;
    char linea[600];
    while (fgets(linea, sizeof linea, f) != NULL) {
        linea[strcspn(linea, "\r\n")] = '\0';
        s_guion.push_back(linea);
    }
    fclose(f);
    return true;
}

// The state reached, in terms that do not depend on the window's size.
static bool escribe_final(const char *ruta)
{
    char sistema[1024];
    if (plat_ruta_sistema(ruta, sistema, sizeof sistema) != 0) return false;
    FILE *f = fopen(sistema, "w");
    if (f == NULL) return false;
    int m, i;
    ctrlm_opcion_actual(&m, &i);
    fprintf(f, "opcion %d %d, menu %d, paso %.3f, ortogonal %d\n", m, i, menu_actual(), ls_paso(),
            ls_ortogonal() ? 1 : 0);
    fprintf(f, "salir:%s\n", s_salidas.c_str());
    fprintf(f, "deshacer %d, rehacer %d\n", unre_posible_UNDO() ? 1 : 0, unre_posible_REDO() ? 1 : 0);
    for (const linea_t &l : s_modelo) fprintf(f, "linea %.4f %.4f %.4f %.4f\n", l.x1, l.y1, l.x2, l.y2);
    return fclose(f) == 0;
}

static int principal(int argc, char **argv)
{
    const char *final = NULL;
    int a = 1;
    if (a + 1 < argc && strcmp(argv[a], "-f") == 0) {
        final = argv[a + 1];
        a += 2;
    }
    if (a < argc && (argv[a][0] == '-' || a + 1 < argc)) {
        fprintf(stderr, "velkent: argumentos: [-f FINAL] [GUION]\n");
        return 2;
    }
    if (a < argc && !lee_guion(argv[a])) {
        fprintf(stderr, "velkent: no se puede leer el guion %s\n", argv[a]);
        return 2;
    }
    if (a >= argc)
        for (const char *l : s_guion_propio) s_guion.push_back(l);
    ent_inicializa("/usr/VELK/BRALDEN/UNIDIR", 0, 1, 1, 1, func_salir, 1, NULL);
    s_reproduccion = ses_TipoSesion() == SES_REPRODUCIENDO;
    unre_crea();
    unre_registra_funciones(copia_modelo, destruye_modelo, compara_modelo, instala_modelo, NULL);
    ctrlm_usa_contexto_programa(1);
    ls_registra_info(NULL);
    ls_registra_funciones_dibujo(dibuja_modelo, NULL, limites_modelo);
    const opcion_menu_t *const m[2] = {s_menu0, s_menu1};
    ctrlm_pon_menus(m);
    mens_pon_textos("Elija una opcion del menu", NULL, 7, 11);
    met_fin_mensaje();
    ent_pon_gancho_evento(gancho);
    di_PonObservador(s_sin_pantalla ? responde : NULL, NULL);
    ent_bucle_principal(&s_contexto, const_cast<char *>("/usr/VELK/BRALDEN/UNIDIR"));
    if (final != NULL && !escribe_final(final)) fprintf(stderr, "velkent: no se puede escribir %s\n", final);
    micono_libera(s_iconos);
    unre_libera();
    printf("resultado: 0\n");
    return 0;
}

int main(int argc, char **argv)
{
    const char *sistema = plat_ventanas_inicia();
    s_sin_pantalla = strcmp(sistema, "headless") == 0;
    bool tiempo_real = false;
    for (int i = 1; i < argc && s_sin_pantalla; i++) {
        if (strcmp(argv[i], "-f") == 0) {
            i++;
            continue;
        }
        FILE *f = fopen(argv[i], "r");
        char l[128];
        while (f != NULL && fgets(l, sizeof l, f) != NULL)
            if (strncmp(l, "espera_peticion", 15) == 0) tiempo_real = true;
        if (f != NULL) fclose(f);
    }
    if (s_sin_pantalla && !tiempo_real) plat_reloj_pon_modo(PLAT_RELOJ_VIRTUAL);
    setvbuf(stdout, NULL, _IOLBF, 0);
    int r = win_main(argc, argv, principal);
    plat_ventanas_termina();
    return r;
}
