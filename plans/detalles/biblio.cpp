// biblio.cpp - the detail library on disk (biblio.h).
#define MODULO_FUENTE "biblio (PLANOS)"
#include "biblio.h"

#include <cstdio>
#include <cstring>

#include "csmdet.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_plano.h"

static void quita_blancos_finales(char *s)
{
    size_t n = strlen(s);
    while (n > 0 && s[n - 1] == ' ') s[--n] = '\0';
}

BOOL bib_graba_descripcion(const char *dir, const char *desc)
{
    ASERTO_PUNTERO(dir);
    ASERTO_PUNTERO(desc);
    if (dir == NULL || desc == NULL) return FALSO;
    char ruta[VELK_MAX_PATH], texto[512];
    if (snprintf(ruta, sizeof ruta, "%s/%s", dir, BIB_FICHERO_DESCRIPCION) >= (int)sizeof ruta) return FALSO;
    if (!vdir_existe_fichero(dir)) return FALSO;   // the channel would end the program
    snprintf(texto, sizeof texto, "%-50s", desc);
    vplan_salida_t *s = vplan_crea_salida_fpl(ruta);
    if (s == NULL) return FALSO;
    vplan_graba_descripcion(s, texto);
    vplan_cierra_salida(s);
    return CIERTO;
}

char *bib_lee_descripcion(const char *dir)
{
    char ruta[VELK_MAX_PATH];
    if (snprintf(ruta, sizeof ruta, "%s/%s", dir, BIB_FICHERO_DESCRIPCION) >= (int)sizeof ruta) return NULL;
    if (!vdir_existe_fichero(ruta)) return cad_duplica("");
    BOOL error = FALSO;
    char *d = vplan_lee_descripcion(ruta, &error);
    if (d == NULL) return NULL;
    quita_blancos_finales(d);
    return d;
}

BOOL bib_nombre_valido(const char *nombre)
{
    if (nombre == NULL || !csm_nombre_detalle_valido(nombre)) return FALSO;
    char componente[VELK_MAX_PATH];
    size_t k = 0;
    for (const char *p = nombre;; p++) {
        if (*p == '/' || *p == '\\' || *p == '\0') {
            componente[k] = '\0';
            if (k > 0 && !vdir_nombre_con_extension_valido(componente, NULL, NULL)) return FALSO;   // device names too
            k = 0;
            if (*p == '\0') return CIERTO;
        } else if (k + 1 < sizeof componente) {
            componente[k++] = *p;
        } else {
            return FALSO;
        }
    }
}

BOOL bib_directorio(const char *biblio, char *buf, size_t len, BOOL conDescripcion)
{
    ASERTO_PUNTERO(biblio);
    ASERTO_PUNTERO(buf);
    if (biblio == NULL || buf == NULL || len == 0) return FALSO;
    buf[0] = '\0';
    if (biblio[0] != '\0' && !bib_nombre_valido(biblio)) {   // from the file system or the user
        aviso_interno("Nombre de biblioteca de detalles no v\xA0lido: %s", FALSO, biblio);
        return FALSO;
    }
    char raiz[VELK_MAX_PATH];
    snprintf(raiz, sizeof raiz, "/usr/VELK/PLANOS/DETAL%03d", (int)Internacional.idioma);
    if (strlen(raiz) + strlen(biblio) + 1 > len) {
        aviso_interno("Ruta de biblioteca de detalles demasiado larga: %s%s", FALSO, raiz, biblio);
        return FALSO;
    }
    snprintf(buf, len, "%s%s", raiz, biblio);
    vdir_crea_directorio_si_no_existe(raiz);
    if (conDescripcion) {
        char ruta[VELK_MAX_PATH];
        snprintf(ruta, sizeof ruta, "%s/%s", buf, BIB_FICHERO_DESCRIPCION);
        if (vdir_existe_fichero(buf) && !vdir_existe_fichero(ruta)) {
            char *texto = msg_expande_entorno(biblio[0] == '\0' ? "#189#" : "#188#");
            bib_graba_descripcion(buf, texto != NULL ? texto : "");
            if (texto != NULL) msg_libera(texto);
        }
    }
    return CIERTO;
}
