// textosvar.cpp - the title-block texts of a run of plans (see textosvar.h).
#define MODULO_FUENTE "textosvar"
#include "textosvar.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "descapa.h"
#include "planos.h"
#include "tipopl.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vfont.h"

#define TEXTO_CAMPO_CLAVE 860   // then the title's two lines, the floor and the name: 861 to 864
#define TEXTO_RANGO_PLANTAS 1631

static char *texto_entorno(uint16_t n)
{
    char *t = msg_copia_texto_entorno(n, 0);
    char *s = cad_duplica(t != NULL ? t : "");
    if (t != NULL) msg_libera_copia(t);
    return s;
}

static int32_t campos_del_programa(int32_t prog)
{
    switch (prog) {
    case PRG_TRABEX:
    case PRG_TRABEX_PLANTAS:
        return 5;
    case PRG_PLORIX:
    case PRG_GRUNDEL:
    case PRG_MELDRA:
    case PRG_TESTS:
        return 3;
    case PRG_BOLTRA:
    case PRG_KRAVEN:
    case PRG_FARSEL:
    case PRG_STELMOX:
    case PRG_TORVIK:
    case PRG_DELVIN:
    case PRG_TRABEX_ENVOLVENTES:
    case PRG_TRABEX_ETIQUETAS:
        return 1;
    default:
        ASERTO_TEXTO(FALSO, "prog == PRG_BOLTRA || prog == PRG_KRAVEN || prog == PRG_FARSEL || prog == PRG_STELMOX "
                            "|| prog == PRG_TORVIK || prog == PRG_DELVIN");
        return 1;
    }
}

int32_t imprplan_campos_reservados(char ***nombres, int32_t prog, int16_t *indicePlanta, int16_t *indiceGrupo)
{
    ASERTO_PUNTERO(nombres);
    const int32_t n = campos_del_programa(prog);
    if (indicePlanta != NULL) *indicePlanta = n == 5 ? 3 : -1;
    if (indiceGrupo != NULL) *indiceGrupo = n == 5 ? 4 : -1;
    if (nombres == NULL) return n;
    *nombres = static_cast<char **>(mem_calloc((size_t)n, sizeof(char *)));
    for (int32_t i = 0; i < n; i++) (*nombres)[i] = texto_entorno((uint16_t)(TEXTO_CAMPO_CLAVE + i));
    return n;
}

void imprplan_libera_campos_reservados(int32_t numero, char **nombres)
{
    if (numero == 0) ASERTO(nombres == NULL);
    if (nombres == NULL) return;
    for (int32_t i = 0; i < numero; i++)
        if (nombres[i] != NULL) cad_libera(nombres[i]);
    mem_free(nombres);
}

// A user's field the title block and the list can carry; the reason in motivo otherwise.
static BOOL campo_valido(const campo_cajetin_t *c, const char **motivo)
{
    const char *nombre = c->nombre != NULL ? c->nombre : "";
    if (nombre[0] == '\0') return *motivo = "sin nombre", FALSO;
    if (strlen(nombre) > TXTV_MAX_NOMBRE) return *motivo = "nombre demasiado largo", FALSO;
    for (const char *p = nombre; *p; p++)
        if ((unsigned char)*p < 32 || *p == ' ' || *p == '@' || *p == ';') return *motivo = "nombre no v\xA0lido", FALSO;
    const char *valor = c->valor != NULL ? c->valor : "";
    if (strlen(valor) > TXTV_MAX_TEXTO) return *motivo = "texto demasiado largo", FALSO;
    for (const char *p = valor; *p; p++)
        if (*p == '\n' || *p == '\r') return *motivo = "texto de varias l\xA1neas", FALSO;
    return CIERTO;
}

static std::string entero(int32_t n)
{
    char b[16];
    snprintf(b, sizeof b, "%d", (int)n);
    return b;
}

// The floor range text of catalogue text 1631 (two numbers), checked before it is used as a format.
static std::string rango_plantas(int32_t primera, int32_t ultima)
{
    char *formato = texto_entorno(TEXTO_RANGO_PLANTAS);
    std::string r;
    const char *a = strstr(formato, "%d");
    const char *b = a != NULL ? strstr(a + 2, "%d") : NULL;
    int porcentajes = 0;
    for (const char *p = formato; *p; p++) porcentajes += *p == '%';
    if (a != NULL && b != NULL && porcentajes == 2)
        r = std::string(formato, (size_t)(a - formato)) + entero(primera) + std::string(a + 2, (size_t)(b - a - 2)) +
            entero(ultima) + std::string(b + 2);
    else
        r = entero(primera) + "-" + entero(ultima);
    cad_libera(formato);
    return r;
}

static const char *nombre_de(char *const *nombres, int32_t i)
{
    return nombres != NULL && nombres[i] != NULL ? nombres[i] : "";
}

BOOL imprplan_crea_textos_variables(texto_var_t *textoVar, const tipo_plano_t *tipopl, const char *clave,
                                    int16_t numGrupos, int16_t numPlantas, const int16_t *numPlantasGrupo,
                                    const char *titulo, char *const *nombreGrupo, char *const *nombrePlanta,
                                    int32_t prog, int16_t *indicePlanta, int16_t *indiceGrupo)
{
    ASERTO_PUNTERO(textoVar);
    if (textoVar == NULL) return FALSO;
    memset(textoVar, 0, sizeof *textoVar);
    int16_t indP = -1, indG = -1;
    char **reservados = NULL;
    const int32_t numReservados = imprplan_campos_reservados(&reservados, prog, &indP, &indG);
    if (indicePlanta != NULL) *indicePlanta = indP;
    if (indiceGrupo != NULL) *indiceGrupo = indG;

    std::vector<std::string> textos;
    textos.push_back(clave != NULL ? clave : "");
    if (numReservados >= 3) {
        std::string t = titulo != NULL ? titulo : "";
        if (t.size() > 2 * TXTV_TITULO_LINEA) t.resize(2 * TXTV_TITULO_LINEA);
        textos.push_back(t.substr(0, TXTV_TITULO_LINEA));
        textos.push_back(t.size() > TXTV_TITULO_LINEA ? t.substr(TXTV_TITULO_LINEA) : "");
    }
    if (numReservados == 5) {
        const int32_t G = numGrupos > 0 ? numGrupos : 0, P = numPlantas > 0 ? numPlantas : 0;
        // the group list, the foundation first
        textos.push_back(nombre_de(nombrePlanta, 0));
        textos.push_back("0");
        int32_t planta = 1;
        for (int32_t g = 1; g <= G; g++) {
            const int32_t n = numPlantasGrupo != NULL ? numPlantasGrupo[g - 1] : 0;
            if (n == 1 && planta <= P) {
                textos.push_back(nombre_de(nombrePlanta, planta));
                textos.push_back(entero(planta));
            } else {
                textos.push_back(nombre_de(nombreGrupo, g - 1));
                textos.push_back(rango_plantas(planta, planta + n - 1));
            }
            planta += n > 0 ? n : 0;
        }
        if (planta != P + 1) {
            aviso_interno("Los grupos de la obra suman %d plantas y la obra tiene %d: no se preparan los textos de "
                          "los cajetines",
                          FALSO, (int)(planta - 1), (int)P);
            imprplan_libera_campos_reservados(numReservados, reservados);
            return FALSO;
        }
        for (int32_t p = 0; p <= P; p++) {
            textos.push_back(nombre_de(nombrePlanta, p));
            textos.push_back(entero(p));
        }
        textos.push_back("");
        textos.push_back("");
    }
    const int32_t numTextosReservados = (int32_t)textos.size();

    // the user's fields that the title block and the list can carry
    std::vector<const campo_cajetin_t *> campos;
    for (int32_t i = 0; tipopl != NULL && tipopl->campoCaj != NULL && i < tipopl->numCampos; i++) {
        const char *motivo = "";
        if (campo_valido(&tipopl->campoCaj[i], &motivo)) {
            campos.push_back(&tipopl->campoCaj[i]);
            textos.push_back(tipopl->campoCaj[i].valor != NULL ? tipopl->campoCaj[i].valor : "");
        } else {
            aviso_interno("Campo de cajet\xA1n %d (%.40s): %s; no se usa", FALSO, (int)(i + 1),
                          tipopl->campoCaj[i].nombre != NULL ? tipopl->campoCaj[i].nombre : "", motivo);
        }
    }

    textoVar->numTextos = (int16_t)textos.size();
    textoVar->texto = static_cast<char **>(mem_calloc(textos.size(), sizeof(char *)));
    for (size_t i = 0; i < textos.size(); i++) textoVar->texto[i] = cad_duplica(textos[i].c_str());
    textoVar->numVariables = (int16_t)(numReservados + (int32_t)campos.size());
    textoVar->indiceTexto = static_cast<indice_texto_t *>(mem_calloc((size_t)textoVar->numVariables,
                                                                     sizeof(indice_texto_t)));
    for (int32_t i = 0; i < numReservados; i++) {
        indice_texto_t *v = &textoVar->indiceTexto[i];
        v->nombre = reservados[i];
        reservados[i] = NULL;
        v->por_familia = i == indP || i == indG;
        v->texto = v->por_familia ? -1 : (int16_t)i;
    }
    for (size_t k = 0; k < campos.size(); k++) {
        indice_texto_t *v = &textoVar->indiceTexto[numReservados + (int32_t)k];
        v->nombre = cad_duplica(campos[k]->nombre);
        v->texto = (int16_t)(numTextosReservados + (int32_t)k);
    }
    imprplan_libera_campos_reservados(numReservados, reservados);
    return CIERTO;
}

int32_t imprplan_clave_planta(int32_t planta, int16_t numGrupos, int16_t numPlantas, const int16_t *numPlantasGrupo)
{
    ASERTO_TEXTO(planta >= 0 && planta <= numPlantas + 1, "planta >= 0 && planta <= numPlantas + 1");
    if (planta == numPlantas + 1) return -(numPlantas + 1);
    if (planta == 0) return 0;
    int32_t primera = 1;
    for (int32_t g = 1; planta > 0 && g <= numGrupos && numPlantasGrupo != NULL; g++) {
        const int32_t n = numPlantasGrupo[g - 1];
        if (planta >= primera && planta < primera + n) return n == 1 ? g : -planta;
        primera += n > 0 ? n : 0;
    }
    ERROR_INTERNO();
    return -99;
}

/* ---------------------------------------------------------------- drawings */

// One more drawing: its family's per-drawing texts (-1 none) and its key.
static void anyade_dibujo(texto_var_t *tv, int32_t **claves, int32_t *numClaves, int16_t indicePlanta,
                          int16_t indiceGrupo, int32_t textoPlanta, int32_t textoNombre, int32_t clave)
{
    const int32_t n = tv->numTotalFamilias + 1;
    const int16_t indices[2] = {indicePlanta, indiceGrupo};
    const int32_t valores[2] = {textoPlanta, textoNombre};
    for (int k = 0; k < 2; k++) {
        if (indices[k] < 0 || indices[k] >= tv->numVariables || tv->indiceTexto == NULL) continue;
        indice_texto_t *v = &tv->indiceTexto[indices[k]];
        v->texto_familia = static_cast<int16_t *>(mem_realloc(v->texto_familia, (size_t)n * sizeof(int16_t)));
        v->texto_familia[n - 1] = (int16_t)(valores[k] >= 0 && valores[k] < tv->numTextos ? valores[k] : -1);
    }
    tv->numTotalFamilias = (int16_t)n;
    if (claves != NULL && numClaves != NULL) {
        *claves = static_cast<int32_t *>(mem_realloc(*claves, (size_t)(*numClaves + 1) * sizeof(int32_t)));
        (*claves)[(*numClaves)++] = clave;
    }
}

// The stored range made real from primero to ultimo and held within them.
static BOOL rango(uint16_t *inicial, uint16_t *final, int32_t primero, int32_t ultimo)
{
    if (ultimo < primero) return FALSO;
    if (*inicial == USHRT_MAX) *inicial = (uint16_t)primero;
    if (*final == USHRT_MAX) *final = (uint16_t)ultimo;
    if (*inicial < primero || *final > ultimo || *inicial > *final) {
        aviso_interno("Rango de plantas o grupos %d a %d fuera de %d a %d: se ajusta", FALSO, (int)*inicial,
                      (int)*final, (int)primero, (int)ultimo);
        if (*inicial < primero) *inicial = (uint16_t)primero;
        if (*final > ultimo) *final = (uint16_t)ultimo;
        if (*inicial > *final) return FALSO;
    }
    return CIERTO;
}

static BOOL tabla_pedida(BOOL conTabla, const int16_t *tabla)
{
    if (!conTabla) return FALSO;
    ASERTO_TEXTO(tabla != NULL, "tabla != NULL");
    return tabla != NULL;
}

int32_t imprplan_anyade_dibujos_por_planta(int32_t tipo, uint16_t inicial, uint16_t final, int16_t numGrupos,
                                           int16_t numPlantas, const int16_t *numPlantasGrupo, texto_var_t *textoVar,
                                           int32_t **claves, int32_t *numClaves, int16_t indicePlanta,
                                           int16_t indiceGrupo, BOOL conTabla, int16_t *tabla)
{
    ASERTO_PUNTERO(textoVar);
    if (textoVar == NULL) return 0;
    int32_t primera;
    if (tipo == DESPIECE_PILARES)
        primera = 1;
    else if (tipo == PLANO_REPLANTEO || tipo == CARGAS_CIMENTACION)
        primera = 0;
    else {
        ERROR_INTERNO();
        return 0;
    }
    if (!rango(&inicial, &final, primera, numPlantas)) return 0;
    const BOOL marca = tabla_pedida(conTabla, tabla);
    const int32_t G = numGrupos;
    int32_t n = 0;
    for (int32_t f = inicial; f <= final; f++, n++) {
        if (marca) tabla[f - primera] = CIERTO;
        anyade_dibujo(textoVar, claves, numClaves, indicePlanta, indiceGrupo, 2 * G + 6 + 2 * f, 2 * G + 5 + 2 * f,
                      imprplan_clave_planta(f, numGrupos, numPlantas, numPlantasGrupo));
    }
    return n;
}

int32_t imprplan_anyade_dibujo_plantas(uint16_t inicial, uint16_t final, int16_t numGrupos, int16_t numPlantas,
                                       const int16_t *numPlantasGrupo, texto_var_t *textoVar, int32_t **claves,
                                       int32_t *numClaves, int16_t indicePlanta, int16_t indiceGrupo, BOOL conTabla,
                                       int16_t *tabla)
{
    ASERTO_PUNTERO(textoVar);
    if (textoVar == NULL || !rango(&inicial, &final, 1, numPlantas)) return 0;
    if (tabla_pedida(conTabla, tabla)) tabla[0] = CIERTO;
    const int32_t G = numGrupos, P = numPlantas;
    if (inicial == final)
        anyade_dibujo(textoVar, claves, numClaves, indicePlanta, indiceGrupo, 2 * G + 6 + 2 * inicial,
                      2 * G + 5 + 2 * inicial, imprplan_clave_planta(inicial, numGrupos, numPlantas, numPlantasGrupo));
    else
        anyade_dibujo(textoVar, claves, numClaves, indicePlanta, indiceGrupo, 2 * G + 2 * P + 8, 2 * G + 2 * P + 7,
                      imprplan_clave_planta(P + 1, numGrupos, numPlantas, numPlantasGrupo));
    return 1;
}

// The widest word of nombre at the table's second size.
static double palabra_mas_ancha(const char *nombre, const opcTabla_t *o)
{
    double max = 0.;
    const size_t n = strlen(nombre);
    for (size_t i = 0; i < n && i < 65535;) {
        while (i < n && nombre[i] == ' ') i++;
        size_t j = i;
        while (j < n && nombre[j] != ' ') j++;
        if (j > i) {
            double l = 0.;
            vfont_longitud_subtexto(nombre, (uint16_t)i, (uint16_t)(j - 1), o->alto2, o->ancho2, o->letra, &l);
            if (l > max) max = l;
        }
        i = j;
    }
    return max;
}

int32_t imprplan_anyade_dibujos_por_grupo(uint16_t inicial, uint16_t final, int16_t numGrupos, texto_var_t *textoVar,
                                          int32_t **claves, int32_t *numClaves, int16_t indicePlanta,
                                          int16_t indiceGrupo, BOOL conTabla, int16_t *tabla, const char *nombrePlano,
                                          double *anchoMax, const opcTabla_t *opciones)
{
    ASERTO_PUNTERO(textoVar);
    if (textoVar == NULL || !rango(&inicial, &final, 0, numGrupos)) return 0;
    const BOOL marca = tabla_pedida(conTabla, tabla);
    double ancho = 0.;
    if (marca && anchoMax != NULL && opciones != NULL) {
        ancho = palabra_mas_ancha(nombrePlano != NULL ? nombrePlano : "", opciones);
        ASERTO_TEXTO(ancho > 0., "tamNombre > 0.");
    } else if (marca) {
        ASERTO_TEXTO(nombrePlano == NULL, "nombrePlano == NULL");
    }
    int32_t n = 0;
    for (int32_t g = inicial; g <= final; g++, n++) {
        if (marca) {
            tabla[g] = CIERTO;
            if (anchoMax != NULL && anchoMax[g] < ancho) anchoMax[g] = ancho;
        }
        anyade_dibujo(textoVar, claves, numClaves, indicePlanta, indiceGrupo, 2 * g + 4, 2 * g + 3, g);
    }
    return n;
}

int32_t imprplan_anyade_dibujo_sin_planta(texto_var_t *textoVar, int32_t **claves, int32_t *numClaves,
                                          int16_t indicePlanta, int16_t indiceGrupo, BOOL conTabla, int16_t *tabla)
{
    ASERTO_PUNTERO(textoVar);
    if (textoVar == NULL) return 0;
    if (tabla_pedida(conTabla, tabla)) tabla[0] = CIERTO;
    anyade_dibujo(textoVar, claves, numClaves, indicePlanta, indiceGrupo, -1, -1, TXTV_SIN_PLANTA);
    return 1;
}
