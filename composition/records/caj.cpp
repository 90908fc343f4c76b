// caj.cpp - contour labels of drawing polygons and title blocks of sheets.
#include "caj.h"

#include <cstring>
#include <string>
#include <vector>

#include "velkstr.h"

static void pon_cadena(char **destino, const char *valor)
{
    if (*destino != NULL) cad_libera(*destino);
    *destino = valor != NULL ? cad_duplica(valor) : NULL;
}

// ---------------------------------------------------------------- contour labels

contorno_t *contorno_crea(void)
{
    contorno_t *c = new contorno_t;
    c->bandera = 1;
    c->nombre = NULL;
    c->x = c->y = c->altura = c->longitud = 0.0;
    return c;
}

void contorno_destruye(contorno_t **c)
{
    if (c == NULL || *c == NULL) return;
    if ((*c)->nombre != NULL) cad_libera((*c)->nombre);
    delete *c;
    *c = NULL;
}

void contorno_pon_nombre(contorno_t *c, const char *nombre) { pon_cadena(&c->nombre, nombre); }

void contorno_copia(contorno_t *destino, const contorno_t *origen)
{
    if (destino == origen) return;
    destino->bandera = origen->bandera;
    pon_cadena(&destino->nombre, origen->nombre);
    destino->x = origen->x;
    destino->y = origen->y;
    destino->altura = origen->altura;
    destino->longitud = origen->longitud;
}

void contorno_graba(const contorno_t *c, FILE *f)
{
    ctxt_graba_double(f, c->x);
    ctxt_graba_double(f, c->y);
    ctxt_fin_linea(f);
    ctxt_graba_double(f, c->altura);
    ctxt_graba_double(f, c->longitud);
    ctxt_fin_linea(f);
    ctxt_graba_nombre(f, c->nombre != NULL ? c->nombre : "");
}

BOOL contorno_lee(contorno_t *c, ctxt_t *t)
{
    std::vector<std::string> v;
    double x, y, altura, longitud;
    if (!ctxt_quedan_lineas(t, 3)) return FALSO;
    if (!ctxt_lee_valores(t, &v, 2) || !ctxt_a_double(t, v[0], &x) || !ctxt_a_double(t, v[1], &y)) return FALSO;
    if (!ctxt_lee_valores(t, &v, 2) || !ctxt_a_double(t, v[0], &altura) || !ctxt_a_double(t, v[1], &longitud))
        return FALSO;
    std::string texto;
    if (!ctxt_lee_nombre(t, &texto)) return FALSO;
    c->bandera = 1;
    c->x = x;
    c->y = y;
    c->altura = altura;
    c->longitud = longitud;
    pon_cadena(&c->nombre, texto.empty() ? NULL : texto.c_str());
    return CIERTO;
}

// ---------------------------------------------------------------- title blocks

caj_t *caj_crea(double ancho, double alto, const char *nombre)
{
    caj_t *c = new caj_t;
    c->ancho = ancho;
    c->alto = alto;
    c->NombreFicheroGrafico = nombre != NULL ? cad_duplica(nombre) : NULL;
    return c;
}

void caj_destruye(caj_t **c)
{
    if (c == NULL || *c == NULL) return;
    if ((*c)->NombreFicheroGrafico != NULL) cad_libera((*c)->NombreFicheroGrafico);
    delete *c;
    *c = NULL;
}

void caj_datos(const caj_t *c, double *ancho, double *alto, char **nombre)
{
    if (ancho != NULL) *ancho = c->ancho;
    if (alto != NULL) *alto = c->alto;
    if (nombre != NULL && *nombre == NULL && c->NombreFicheroGrafico != NULL)
        *nombre = cad_duplica(c->NombreFicheroGrafico);
}

void caj_copia(caj_t *destino, const caj_t *origen)
{
    if (destino == origen) return;
    destino->ancho = origen->ancho;
    destino->alto = origen->alto;
    pon_cadena(&destino->NombreFicheroGrafico, origen->NombreFicheroGrafico);
}

BOOL caj_iguales(const caj_t *caj_nuevo, const caj_t *caj_antiguo)
{
    return caj_nuevo->ancho == caj_antiguo->ancho && caj_nuevo->alto == caj_antiguo->alto;
}

void caj_rectangulo(const caj_t *c, double x, double y, array_t *poli)
{
    if (arr_GetNumElementos(poli) != 0) return;
    arr_AnyadirPunto2D(poli, x, y);
    arr_AnyadirPunto2D(poli, x + c->ancho, y);
    arr_AnyadirPunto2D(poli, x + c->ancho, y + c->alto);
    arr_AnyadirPunto2D(poli, x, y + c->alto);
}

void caj_graba(const caj_t *c, FILE *f)
{
    ctxt_graba_double(f, c->ancho);
    ctxt_graba_double(f, c->alto);
    ctxt_graba_nombre(f, c->NombreFicheroGrafico != NULL ? c->NombreFicheroGrafico : CAJ_VACIO);
}

BOOL caj_lee(caj_t *c, ctxt_t *t)
{
    std::string linea;
    if (!ctxt_lee_linea(t, &linea)) return FALSO;
    // two values, each closed by its tab, then the rest of the line
    std::vector<std::string> v;
    size_t pos = 0;
    for (int k = 0; k < 2; k++) {
        while (pos < linea.size() && (linea[pos] == '\t' || linea[pos] == ' ')) pos++;
        size_t fin = pos;
        while (fin < linea.size() && linea[fin] != '\t' && linea[fin] != ' ') fin++;
        if (fin == pos) return ctxt_falla(t, "faltan valores en la línea");
        v.push_back(linea.substr(pos, fin - pos));
        pos = fin < linea.size() ? fin + 1 : fin;
    }
    double ancho, alto;
    if (!ctxt_a_double(t, v[0], &ancho) || !ctxt_a_double(t, v[1], &alto)) return FALSO;
    std::string nombre = linea.substr(pos);
    if (!nombre.empty() && nombre.back() == '\t') nombre.pop_back();
    c->ancho = ancho;
    c->alto = alto;
    pon_cadena(&c->NombreFicheroGrafico, nombre.empty() || nombre == CAJ_VACIO ? NULL : nombre.c_str());
    return CIERTO;
}
