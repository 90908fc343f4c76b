// obranom.cpp - names of the job, its groups, floors and foundation.
#define MODULO_FUENTE "obranom (ENTPIL2)"

#include "obranom.h"

#include <cstdio>
#include <cstring>

#include "obramsg.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"

// ---------------------------------------------------------------- formats

// Number of integer conversions of texto, or -1 when it holds another
// conversion (a %s or %n could read or write what no argument gives).
static int conversiones_enteras(const char *texto)
{
    // Walks the text once. After each '%' it skips flags and a width, so "%3d" and "%-5u" each
    // count as one. A precision, a length modifier such as "%ld", a "*" width or a lone '%' at the
    // end of the text all give -1.
    int n = 0;
    for (const char *p = texto; *p != '\0'; p++) {
        if (*p != '%') continue;
        p++;
        // "%%" prints a percent sign and takes no argument, so it is not counted.
        if (*p == '%') continue;
        while (*p != '\0' && strchr("-+ 0#", *p) != NULL) p++;
        while (*p >= '0' && *p <= '9') p++;
        if (*p == 'd' || *p == 'i' || *p == 'u') {
            n++;
            continue;
        }
        return -1;
    }
    return n;
}

// Returns a new string of at most OBRANOM_MAX_NOMBRE characters; longer results are cut by
// snprintf. With numArgs 0 the text is copied as it is, so a "%%" in it stays doubled.
char *obranom_formatea(const char *texto, int numArgs, int a, int b)
{
    char buf[OBRANOM_MAX_NOMBRE + 1];
    if (texto == NULL) texto = "";
    if (conversiones_enteras(texto) == numArgs) {
        // The format has been checked: exactly numArgs integer conversions.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        if (numArgs == 2)
            snprintf(buf, sizeof buf, texto, a, b);
        else if (numArgs == 1)
            snprintf(buf, sizeof buf, texto, a);
        else
            snprintf(buf, sizeof buf, "%s", texto);
#pragma GCC diagnostic pop
    } else {
        // When the conversions don't match numArgs the text is shown unformatted, since printing
        // it as a format could read arguments that were never passed.
        snprintf(buf, sizeof buf, "%s", texto);
    }
    return cad_duplica(buf);
}

static char *texto_catalogo(const char *token)
{
    char *t = obramsg_texto(token);
    char *r = obranom_formatea(t, 0, 0, 0);
    // The catalogue text goes back through msg_libera, while the result is a separate copy that
    // callers release with cad_libera.
    msg_libera(t);
    return r;
}

static char *texto_catalogo_args(const char *token, int numArgs, int a, int b)
{
    char *t = obramsg_texto(token);
    char *r = obranom_formatea(t, numArgs, a, b);
    msg_libera(t);
    return r;
}

// Stores a copy of nombre in *destino only when it differs from defecto.
static void pon_nombre_propio(char **destino, const char *nombre, char *defecto)
{
    // Takes ownership of defecto and frees it on every path, so callers must pass a freshly made
    // string. Leaving *destino NULL for a default name lets that name be generated again on each
    // read, following later changes in floor numbers or con_estructura.
    if (*destino != NULL) cad_libera(*destino);
    *destino = NULL;
    if (nombre != NULL && strcmp(nombre, defecto) != 0) *destino = cad_duplica(nombre);
    cad_libera(defecto);
}

// ---------------------------------------------------------------- job

const char *obra_nombre(const obra_t *obra) { return obra->nombre; }
// Hands out the stored pointer, not a copy; it is no longer valid once obra_pon_titulo_1 replaces
// the title.
const char *obra_titulo_1(const obra_t *obra) { return obra->titulo_1; }
const char *obra_titulo_2(const obra_t *obra) { return obra->titulo_2; }

const char *obra_pon_titulo_1(obra_t *obra, const char *texto)
{
    ASERTO_PUNTERO(texto);
    if (texto == NULL) return obra->titulo_1;
    // Copying before freeing lets texto be the stored title itself.
    char *c = cad_duplica(texto);
    if (obra->titulo_1 != NULL) cad_libera(obra->titulo_1);
    obra->titulo_1 = c;
    return c;
}

// ---------------------------------------------------------------- foundation

char *obra_nombre_cimentacion_defecto(const obra_t *obra)
{
    return texto_catalogo(obra->con_estructura ? "#504#" : "#564#");
}

char *obra_nombre_cimentacion(const obra_t *obra)
{
    return obra->nombreCim != NULL ? cad_duplica(obra->nombreCim) : obra_nombre_cimentacion_defecto(obra);
}

void obra_pon_nombre_cimentacion(obra_t *obra, const char *nombre)
{
    pon_nombre_propio(&obra->nombreCim, nombre, obra_nombre_cimentacion_defecto(obra));
}

// ---------------------------------------------------------------- floors and groups

static uint16_t primera_planta_grupo(const obra_t *obra, uint16_t grupo)
{
    // Groups and floors count from 1. With groups of 2, 1 and 3 floors, group 3 starts at 1 + 2 +
    // 1 = floor 4.
    uint16_t p = 1;
    for (uint16_t g = 1; g < grupo; g++) p += obra->grupo[g - 1].numPlantas;
    return p;
}

char *obra_nombre_rango_plantas(const obra_t *obra, uint16_t planta_inic, uint16_t planta_fin)
{
    ASERTO(planta_inic <= planta_fin);
    const BOOL e = obra->con_estructura;
    // Floors 3 to 3 use the one-number text, 3 to 4 the text for two adjacent floors, and 3 to 6
    // the text for a longer range. A reversed range is named by its first floor alone.
    if (planta_inic >= planta_fin) return texto_catalogo_args(e ? "#566#" : "#567#", 1, planta_inic, 0);
    if (planta_fin == planta_inic + 1) return texto_catalogo_args(e ? "#568#" : "#569#", 2, planta_inic, planta_fin);
    return texto_catalogo_args(e ? "#570#" : "#571#", 2, planta_inic, planta_fin);
}

char *obra_nombre_planta(const obra_t *obra, uint16_t planta)
{
    ASERTO(planta >= 1 && planta <= obra->numPlantas);
    if (planta >= 1 && planta <= obra->numPlantas && obra->planta[planta - 1].nombrePlanta != NULL)
        return cad_duplica(obra->planta[planta - 1].nombrePlanta);
    // An unnamed floor gets the generated text, as does a number out of range, which is never used
    // to index the array.
    return obra_nombre_rango_plantas(obra, planta, planta);
}

void obra_pon_nombre_planta(obra_t *obra, uint16_t planta, const char *nombre)
{
    ASERTO(planta >= 1 && planta <= obra->numPlantas);
    if (planta < 1 || planta > obra->numPlantas) return;
    pon_nombre_propio(&obra->planta[planta - 1].nombrePlanta, nombre, obra_nombre_rango_plantas(obra, planta, planta));
}

char *obra_nombre_grupo(const obra_t *obra, uint16_t grupo)
{
    ASERTO(grupo >= 1 && grupo <= obra->numGrupos);
    if (grupo < 1 || grupo > obra->numGrupos) return cad_duplica("");
    const grupo_t *g = &obra->grupo[grupo - 1];
    uint16_t primera = primera_planta_grupo(obra, grupo);
    if (g->nombreGrupo != NULL) {
        ASERTO(g->numPlantas > 1);
        return cad_duplica(g->nombreGrupo);
    }
    // A group of one floor has no name of its own and shows that of its floor.
    if (g->numPlantas == 1) return obra_nombre_planta(obra, primera);
    return obra_nombre_rango_plantas(obra, primera, (uint16_t)(primera + g->numPlantas - 1));
}

void obra_pon_nombre_grupo(obra_t *obra, uint16_t grupo, const char *nombre)
{
    ASERTO(grupo >= 1 && grupo <= obra->numGrupos);
    if (grupo < 1 || grupo > obra->numGrupos) return;
    grupo_t *g = &obra->grupo[grupo - 1];
    // Drops any stored name and ignores nombre, keeping the rule that obra_nombre_grupo asserts:
    // only groups of several floors hold a name.
    if (g->numPlantas <= 1) {
        if (g->nombreGrupo != NULL) cad_libera(g->nombreGrupo);
        g->nombreGrupo = NULL;
        return;
    }
    uint16_t primera = primera_planta_grupo(obra, grupo);
    // The default comes from the floor range and not from obra_nombre_grupo, which would return
    // the name now stored. For 3 floors starting at 4 the range is 4 to 6.
    pon_nombre_propio(&g->nombreGrupo, nombre,
                      obra_nombre_rango_plantas(obra, primera, (uint16_t)(primera + g->numPlantas - 1)));
}

void obra_pon_nombre_grupo_o_planta(obra_t *obra, uint16_t grupo, const char *nombre)
{
    ASERTO(grupo >= 1 && grupo <= obra->numGrupos);
    if (grupo < 1 || grupo > obra->numGrupos) return;
    const grupo_t *g = &obra->grupo[grupo - 1];
    if (g->numPlantas > 1) {
        obra_pon_nombre_grupo(obra, grupo, nombre);
        return;
    }
    ASERTO(g->nombreGrupo == NULL);
    // Stores the name where obra_nombre_grupo will look for it when the group has a single floor.
    obra_pon_nombre_planta(obra, primera_planta_grupo(obra, grupo), nombre);
}

char *obra_nombre_grupo_o_cimentacion(const obra_t *obra, uint16_t grupo)
{
    // Group 0 stands for the foundation, so the real groups start at 1.
    return grupo == 0 ? obra_nombre_cimentacion(obra) : obra_nombre_grupo(obra, grupo);
}

// ---------------------------------------------------------------- hypotheses

char *obra_nombre_hipotesis(const obra_t *obra, uint16_t n)
{
    ASERTO(obra->con_estructura && obra->datosCalc != NULL);
    // Without calculation data the result is still a new empty string, so the caller can free it
    // like the other names.
    if (obra->datosCalc == NULL) return cad_duplica("");
    return obcmb_nombre_hipotesis(obra->datosCalc, n);
}
