// halvet.cpp - HALVET, the suite's menu: start, the menu loop and its files.
#define MODULO_FUENTE "halvet (HALVET)"
#include "halvet.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dlgidiom.h"
#include "dlginfo.h"
#include "dlgscrol.h"
#include "entcable.h"
#include "entorno.h"
#include "menucad.h"
#include "menuele.h"
#include "menuprin.h"
#include "plat_unidad.h"
#include "spwmenu.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "verswin.h"

// Runs the menu from start to exit: halvet_principal prepares the folder, the graphics and the
// message catalog, and bucle_menu then moves between the main menu and the submenus. Each submenu
// function turns a dialog result into an index of the program list and passes it to halvet_lanza.
// CIERTO from there unwinds the loop and leaves MENU.INI for the next run; result 0 in the main
// menu ends the loop and deletes it.
static halvet_reloj_t s_reloj = NULL;

void halvet_pon_reloj(halvet_reloj_t reloj) { s_reloj = reloj; }

/* ---------------------------------------------------------------- files */

// Replaces a small text file whole with texto (CRLF line end added).
static void graba_texto(const char *ruta, const char *texto)
{
    // The temporary's name comes back through this pointer and is freed here once the file is
    // closed. When the temporary cannot be opened nothing is written, and the callers are not
    // told.
    char *temporal = NULL;
    FILE *f = fich_abre_temporal(ruta, "wb", &temporal);
    if (f == NULL) return;
    fprintf(f, "%s\r\n", texto);
    fich_cierra_sustituyendo(f, temporal, ruta);
    cad_libera(temporal);
}

uint16_t halvet_lee_menu_ini(void)
{
    char sistema[4096];
    if (plat_ruta_sistema(HALVET_MENU_INI, sistema, sizeof sistema) != 0) return 0;
    FILE *f = fopen(sistema, "rb");
    if (f == NULL) return 0;
    char linea[64];
    // At most 63 bytes are read, which leaves room for the terminator.
    size_t n = fread(linea, 1, sizeof linea - 1, f);
    fclose(f);
    linea[n] = '\0';
    // the first line, without its blanks, tabs and line end
    size_t fin = strcspn(linea, "\r\n\x1a");
    linea[fin] = '\0';
    char *p = linea;
    while (*p == ' ' || *p == '\t') p++;
    size_t l = strlen(p);
    while (l > 0 && (p[l - 1] == ' ' || p[l - 1] == '\t')) p[--l] = '\0';
    // A short file whose first line is blank gives 0 silently; blanks that fill the whole buffer
    // go on to the log line instead.
    if (l == 0 && n < sizeof linea - 1) return 0;   // an empty file
    // Exactly one digit is accepted: "2" and a tab is trimmed to "2" and gives 2, while "7" or
    // "12" is logged and gives 0.
    if (l == 1 && p[0] >= '0' && p[0] <= '3') return static_cast<uint16_t>(p[0] - '0');
    char registro[160];
    snprintf(registro, sizeof registro, "%s: submenu \"%.40s%s\" desconocido, se abre el menu principal",
             HALVET_MENU_INI, p, l > 40 ? "..." : "");
    error_graba_log(registro, NULL, 0);
    return 0;
}

void halvet_graba_menu_ini(uint16_t menu_activo)
{
    char texto[16];
    // The tab is trimmed off again by halvet_lee_menu_ini.
    snprintf(texto, sizeof texto, "%hu\t", menu_activo);
    graba_texto(HALVET_MENU_INI, texto);
}

void halvet_graba_win_nt(void)
{
    const int v = sis_version_windows();
    graba_texto(HALVET_WIN_NT, v == 2 || v == 3 ? "1\t" : "0\t");
}

void halvet_presentacion(void)
{
    // Only the presence of the file counts, not its content. It is written after the dialog
    // returns, so a stop while the notice is up shows it again next time.
    if (vdir_existe_fichero(HALVET_PRESENTA)) return;
    char *titulo = msg_expande("#1617#");
    di_DlogEditScrollFich(titulo, "#1616#\n#1617#", HALVET_PRESENTA_TXT, "presenta.txt");
    msg_libera(titulo);
    graba_texto(HALVET_PRESENTA, "1\t;Mensaje de presentacion leido");
}

/* ---------------------------------------------------------------- the loop */

int16_t halvet_comprueba_internac(internacional_t *internac)
{
    ASERTO_PUNTERO(internac);
    return 1;
}

// Each submenu until it gives 0; CIERTO when a program was handed over and
// the menu must end.
static BOOL submenu_elementos(void)
{
    // Indexed by the dialog's result: button 3 gives program 8. Entry 0 is a filler, as result 0
    // leaves before the lookup.
    static const int16_t programas[7] = {-1, 3, 5, 8, 4, 6, 15};
    for (;;) {
        int16_t r = menuele_dialogo();
        if (r <= 0 || r > 6) return FALSO;
        // FALSO means the choice was refused, so the same dialog opens again.
        if (halvet_lanza(programas[r], 2)) return CIERTO;
    }
}

static BOOL submenu_principales(void)
{
    static const int16_t programas[5] = {-1, 1, 2, 9, 10};
    for (;;) {
        int16_t r = menucad_dialogo(FALSO);
        if (r <= 0 || r > 4) break;
        if (halvet_lanza(programas[r], 1)) return CIERTO;
    }
    char sistema[4096];
    // Reached only when the user leaves the submenu; a hand-over has already returned above.
    const int resp = plat_ruta_sistema("/usr/VELK", sistema, sizeof sistema) == 0 ? ::chdir(sistema) : -1;
    ASERTO(resp == 0);
    return FALSO;
}

static BOOL submenu_documentos(void)
{
    for (;;) {
        int16_t r = menucad_dialogo(CIERTO);
        if (r == 0) return FALSO;
        // Results 5 to 8 become 13, 14, 12 and 16, the MELDRA entries with their options; another
        // nonzero result is reported and the dialog runs again.
        int16_t indice = r == 5 ? 13 : r == 6 ? 14 : r == 7 ? 12 : r == 8 ? 16 : -1;
        if (indice < 0) {
            ERROR_INTERNO();
            continue;
        }
        if (halvet_lanza(indice, 3)) return CIERTO;
    }
}

static void bucle_menu(int argc, char **argv)
{
    time_t t;
    // Only a failing clock matters here: it shows the error and ends the menu before the
    // launcher's data is read.
    if ((s_reloj != NULL ? s_reloj : time)(&t) == static_cast<time_t>(-1)) {
        di_DlogError("#1214#", 0);
        return;
    }
    // Must precede any halvet_lanza, which refuses every choice until this has recorded that the
    // launcher started the menu.
    halvet_inicio_spawner(argc, argv);
    const uint16_t activo = halvet_lee_menu_ini();
    if (activo == 0) halvet_presentacion();
    // MENU.INI and the main menu number the submenus differently: a stored 2, the elements,
    // becomes choice 1, and a stored 1 becomes choice 2. Only 0 shows the main menu first.
    int16_t eleccion = activo == 0 ? menuprin_dialogo() : activo == 1 ? 2 : activo == 2 ? 1 : 3;
    while (eleccion != 0) {
        BOOL termina = FALSO;
        switch (eleccion) {
        case 1: termina = submenu_elementos(); break;
        case 2: termina = submenu_principales(); break;
        case 3: termina = submenu_documentos(); break;
        // Submenu 0 is stored, so the next run opens at the main menu.
        case 4: termina = halvet_lanza(11, 0); break;
        case 5: idn_DlogInternacional(&Internacional, NULL); break;
        default: ERROR_INTERNO(); break;
        }
        if (termina) return;
        eleccion = menuprin_dialogo();
    }
    // Without this the next start would reopen the submenu of an earlier hand-over.
    vdir_borra_fichero(HALVET_MENU_INI);
}

/* ---------------------------------------------------------------- start */

static int pon_carpeta(const char *carpeta)
{
    char sistema[4096];
    if (plat_ruta_sistema(carpeta, sistema, sizeof sistema) != 0) return -1;
    return ::chdir(sistema) == 0 ? 0 : -1;
}

int halvet_principal(int argc, char **argv)
{
    const int resp = pon_carpeta("/usr/VELK");
    ASERTO(resp == 0);
    halvet_graba_win_nt();
    idn_PonCompruebaInternacional(halvet_comprueba_internac);
    entc_conecta();
    ent_inicia_graficos(HALVET_CATALOGO, 1, 1, 1, 1);
    msg_selecciona_catalogo(HALVET_CATALOGO, static_cast<int16_t>(Internacional.idioma));
    // the copies of the patch client that its starter leaves
    vdir_borra_fichero("c:\\temp\\brenic.exe");
    for (int k = 1; k <= 8; k++) {
        char ruta[32];
        snprintf(ruta, sizeof ruta, "c:\\temp\\brenic.t%02d", k);
        vdir_borra_fichero(ruta);
    }
    bucle_menu(argc, argv);
    const int fin = pon_carpeta("/");
    ASERTO(fin == 0);
    return 0;
}
