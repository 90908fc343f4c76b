// spwmenu.cpp - the menu's hand-over to the launcher.
#define MODULO_FUENTE "spwmenu (HALVET)"
#include "spwmenu.h"

#include <unistd.h>

#include <cstring>

#include "dlginfo.h"
#include "halvet.h"
#include "param.h"
#include "plat_proceso.h"
#include "plat_unidad.h"
#include "veassert.h"

// Holds the program list and writes the hand-over to the launcher. halvet_inicio_spawner runs
// first and sets s_lanzado; halvet_lanza then checks the index, the program file, s_lanzado and
// the folder before it writes anything, so a refusal leaves the earlier hand-over standing.
// Callers name programs by position, so reordering the entries would start the wrong ones.
static const spwm_programa_t s_programas[SPWM_NUM_PROGRAMAS] = {
    {"\\usr\\VELK\\WIN32\\HALVET.EXE", NULL},
    {"\\usr\\VELK\\WIN32\\TRABEX.EXE", "/usr/VELK/BRALDEN"},
    {"\\usr\\VELK\\WIN32\\GRUNDEL.EXE", "/usr/VELK/BRALDEN"},
    {"\\usr\\VELK\\WIN32\\KRAVEN.EXE", NULL},
    {"\\usr\\VELK\\WIN32\\BOLTRA.EXE", NULL},
    {"\\usr\\VELK\\WIN32\\STELMO.EXE", NULL},
    {"\\usr\\VELK\\WIN32\\FARSEL.EXE", NULL},
    {"\\RONDAK.BAT", NULL},
    {"\\usr\\VELK\\WIN32\\DELVIN.EXE", NULL},
    {"\\usr\\VELK\\WIN32\\LOMBEX.EXE", "/usr/VELK/WIN/VORLIN"},
    {"\\usr\\VELK\\WIN\\TRANDEL\\TRANDEL.EXE", "/usr/VELK/WIN/TRANDEL"},
    {"\\usr\\VELK\\WIN32\\ZEMBRA.EXE", "/usr/VELK/WIN/ZEMBRA"},
    {"\\usr\\VELK\\WIN32\\MELDRA.EXE /G", "/usr/VELK/MELDRA"},
    {"\\usr\\VELK\\WIN32\\MELDRA.EXE /E", "/usr/VELK/MELDRA"},
    {"\\usr\\VELK\\WIN32\\MELDRA.EXE /A", "/usr/VELK/MELDRA"},
    {"\\usr\\VELK\\WIN32\\TORVIK.EXE", NULL},
    {"\\usr\\VELK\\WIN32\\MELDRA.EXE /S", "/usr/VELK/MELDRA"},
};

static BOOL s_lanzado = FALSO;

const spwm_programa_t *spwm_programa(int16_t indice)
{
    // A negative index gives NULL too.
    return indice >= 0 && indice < SPWM_NUM_PROGRAMAS ? &s_programas[indice] : NULL;
}

BOOL spwm_lanzado(void) { return s_lanzado; }

void halvet_inicio_spawner(int argc, char **argv)
{
    par_lee_programa_cfg(FALSO);
    s_lanzado = par_lanzado_por_spawner(argc, argv, PAR_FIRMA_LANZADOR);
    if (s_lanzado) {
        // These defaults stay in force until halvet_lanza replaces all three.
        par_spawner_R("?");
        par_spawner_F(PAR_PALABRA_DEFECTO);
        par_spawner_P("?");
    } else {
        aviso_interno(SPWM_AVISO, FALSO);
    }
}

// Makes a suite folder the process's current folder: 0, or -1.
static int pon_carpeta(const char *carpeta)
{
    char sistema[4096];
    if (plat_ruta_sistema(carpeta, sistema, sizeof sistema) != 0) return -1;
    return ::chdir(sistema) == 0 ? 0 : -1;
}

BOOL halvet_lanza(int16_t indice, uint16_t menu_activo)
{
    const spwm_programa_t *p = spwm_programa(indice);
    if (p == NULL) {
        ERROR_INTERNO();
        return FALSO;
    }
    // the program file: the first word of the entry, found as the launcher finds it
    char fichero[PAR_MAXBUFF];
    // Works on a copy because the lookup needs the name without options: "MELDRA.EXE /G" is cut at
    // the blank, while par_spawner_P later gets the whole entry.
    snprintf(fichero, sizeof fichero, "%s", p->programa);
    char *blanco = strchr(fichero, ' ');
    if (blanco != NULL) *blanco = '\0';
    char ejecutable[4096];
    if (plat_proceso_busca(fichero, ejecutable, sizeof ejecutable) != 0) {
        di_DlogInfo("#1109#", p->programa);
        return FALSO;
    }
    if (!s_lanzado) {
        aviso_interno(SPWM_AVISO, FALSO);
        return FALSO;
    }
    // Comes before the writes, so a folder that cannot be entered changes neither MENU.INI nor the
    // hand-over.
    if (p->carpeta != NULL && pon_carpeta(p->carpeta) != 0) {
        di_DlogInfo("#1109#", p->carpeta);
        return FALSO;
    }
    halvet_graba_menu_ini(menu_activo);
    // Naming the menu as R brings it back after the program, and it then reads the submenu just
    // stored.
    par_spawner_P(p->programa);
    par_spawner_R(SPWM_MENU);
    par_spawner_F(PAR_FIRMA_LANZADOR);
    return CIERTO;
}
