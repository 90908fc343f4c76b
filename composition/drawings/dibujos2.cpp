// dibujos2.cpp - large drawings of the drawings' list: reading the grid and
// its cells, and building the pieces of a block of it.
#include "dibujos2.h"

#include <algorithm>
#include <cassert>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "poliarray.h"
#include "polig.h"
#include "polig_c.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

constexpr size_t MAX_NOMBRE_CELDA = 79;
constexpr size_t MAX_TEXTO = 150;
constexpr uint16_t MAX_CLAVE_NUM = 256;

BOOL lee_linea_corta(ctxt_t *t, std::string *linea, size_t maximo, const char *que)
{
    if (!ctxt_lee_nombre(t, linea)) return FALSO;
    if (linea->size() > maximo) {
        const std::string motivo = std::string(que) + " de más de " + std::to_string(maximo) + " caracteres";
        return ctxt_falla(t, motivo.c_str());
    }
    return CIERTO;
}

BOOL lee_bandera(ctxt_t *t, uint16_t *valor)
{
    std::string bandera;
    if (!ctxt_lee_nombre(t, &bandera)) return FALSO;
    if (bandera != "0" && bandera != "1") return ctxt_falla(t, "se esperaba 1 o 0");
    *valor = bandera == "1" ? 1 : 0;
    return CIERTO;
}

BOOL lee_medidas(ctxt_t *t, uint32_t n, array_t **medidas)
{
    std::vector<std::string> v;
    if (!ctxt_lee_valores(t, &v, n)) return FALSO;
    array_t *a = arr_Crear(0, elem_DOUBLE, 0);
    for (uint32_t i = 0; i < n; i++) {
        double x = 0.0;
        if (!ctxt_a_double(t, v[i], &x)) {
            arr_Destruir(a);
            return FALSO;
        }
        if (!std::isfinite(x) || x < 0.0) {
            arr_Destruir(a);
            return ctxt_falla(t, "medida de fila o columna no válida");
        }
        arr_AnyadirDouble(a, x);
    }
    *medidas = a;
    return CIERTO;
}

std::string sin_unidad(const std::string &fichero)
{
    return fichero.size() >= 2 && fichero[1] == ':' ? fichero.substr(2) : fichero;
}

BOOL lee_pieza(ctxt_t *t, dibucomp_t *c, uint32_t k, dibujos2_rotulos_t *vistos, idx_fichero_t *contornos, polidibu_t *p)
{
    uint16_t veces = 0, clave_num = 0;
    if (!ctxt_lee_ushort(t, &veces)) return FALSO;
    if (!polidibu_lee_datos_tabla(p, t)) return FALSO;
    array_t *poli = NULL;
    std::string nombre;
    if (k == 0) {
        if (!lee_bandera(t, &c->ocupada)) return FALSO;
        const datotabl_t *dt = (const datotabl_t *)arr_GetPuntero(p->datos_tabla, 0);
        if (!c->ocupada && dt->num_filas_tabla != 0) return ctxt_falla(t, "celda vacía con filas de tabla");
        std::string rotulo;
        if (!lee_linea_corta(t, &rotulo, MAX_TEXTO, "rótulo")) return FALSO;
        contorno_pon_nombre(p->contorno, rotulo.c_str());   // not placed: never drawn
    } else {
        char *n = NULL;
        if (!polig_lee(&poli, &n, t)) return FALSO;
        nombre = n != NULL ? n : "";
        cad_libera(n);
        polig_limpia(poli);
        double xmin, ymin, xmax, ymax;
        BOOL ok = arr_GetNumElementos(poli) >= 3;
        if (!ok) ctxt_falla(t, "contorno de menos de 3 puntos");
        if (ok) {
            polig_limites(poli, &xmin, &ymin, &xmax, &ymax);
            ok = xmax > xmin && ymax > ymin;
            if (!ok) ctxt_falla(t, "contorno sin anchura o sin altura");
        }
        if (!ok) {
            arr_Destruir(poli);
            return FALSO;
        }
        polig_lleva_al_origen(poli, &p->despx, &p->despy);
        p->despx += 0.0;
        p->despy += 0.0;
    }
    std::string fichero;
    BOOL ok = lee_linea_corta(t, &fichero, MAX_TEXTO, "fichero gráfico");
    const std::string clave = sin_unidad(fichero);
    if (ok && clave.size() > contornos->tamClave) {
        const std::string motivo = "fichero gráfico de más de " + std::to_string(contornos->tamClave) +
                                   " caracteres sin la unidad";
        ok = ctxt_falla(t, motivo.c_str());
    }
    if (ok) ok = ctxt_lee_ushort(t, &clave_num);
    if (ok && clave_num >= MAX_CLAVE_NUM) ok = ctxt_falla(t, "clave numérica de 256 o más");
    if (ok && k > 0) {
        auto it = std::find(vistos->claves.begin(), vistos->claves.end(), fichero);
        if (it != vistos->claves.end()) {
            const size_t m = (size_t)(it - vistos->claves.begin());
            contorno_pon_nombre(p->contorno, vistos->textos[m].c_str());
            p->contorno->x = vistos->rotulos[m].x;
            p->contorno->y = vistos->rotulos[m].y;
            p->contorno->longitud = vistos->rotulos[m].longitud;
            p->contorno->altura = 0.0;
        } else {
            contorno_pon_nombre(p->contorno, nombre.c_str());
            contorno_ajusta(p->contorno, poli);
            vistos->claves.push_back(fichero);
            vistos->rotulos.push_back(*p->contorno);
            vistos->rotulos.back().nombre = NULL;
            vistos->textos.push_back(nombre);
            char *c_idx = idx_clave_rellena(contornos, clave.c_str());
            if (!idx_existe_clave(contornos, c_idx)) polig_graba_idx(contornos, c_idx, poli, nombre.c_str());
            mem_free(c_idx);
        }
    }
    if (ok) interior_pon_fichero(p->interior, fichero.c_str(), veces, clave_num);
    if (poli != NULL) arr_Destruir(poli);
    return ok;
}

void vacia(dibujos2_t *d)
{
    if (d->anchuras != NULL) arr_Destruir(d->anchuras);
    if (d->alturas != NULL) arr_Destruir(d->alturas);
    d->anchuras = arr_Crear(0, elem_DOUBLE, 0);
    d->alturas = arr_Crear(0, elem_DOUBLE, 0);
    if (d->dibu_comp != NULL) {
        arr_DestruirPunteros(d->dibu_comp, dibucomp_destruye_elemento);
    }
    d->dibu_comp = NULL;
    d->num_filas = d->num_columnas = 0;
}

const dibucomp_t *celda(const dibujos2_t *d, uint32_t fila, uint32_t columna)
{
    return (const dibucomp_t *)arr_GetPuntero(d->dibu_comp, columna + fila * (d->num_columnas + 2));
}

uint16_t veces_de(const polidibu_t *p)
{
    return arr_GetNumElementos(p->interior->num_de_veces) > 0 ? arr_GetUShort(p->interior->num_de_veces, 0) : 0;
}

}   // namespace

BOOL dibucomp_lee_lista(dibucomp_t *c, dibujos2_rotulos_t *vistos, idx_fichero_t *contornos, ctxt_t *t)
{
    assert(c != NULL && vistos != NULL && contornos != NULL && t != NULL && c->poligonos == NULL);
    uint16_t n = 0;
    std::string nombre;
    if (!ctxt_lee_ushort(t, &n)) return FALSO;
    if (!lee_linea_corta(t, &nombre, MAX_NOMBRE_CELDA, "nombre de celda")) return FALSO;
    if (n == 0) return lee_bandera(t, &c->ocupada);
    // Piece 0 takes at least six lines, every further piece nine.
    if (!ctxt_quedan_lineas(t, 6 + 9 * ((uint64_t)n - 1))) return FALSO;
    c->poligonos = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t k = 0; k < n; k++) {
        polidibu_t *p = polidibu_crea();
        if (!lee_pieza(t, c, k, vistos, contornos, p)) {
            polidibu_destruye(&p);
            return FALSO;
        }
        arr_AnyadirPuntero(c->poligonos, p);
    }
    return CIERTO;
}

dibucomp_t *dibucomp_crea(void)
{
    dibucomp_t *c = (dibucomp_t *)calloc(1, sizeof(dibucomp_t));
    assert(c != NULL);
    return c;
}

void dibucomp_destruye(dibucomp_t **c)
{
    assert(c != NULL && *c != NULL);
    if ((*c)->poligonos != NULL) {
        arr_DestruirPunteros((*c)->poligonos, polidibu_destruye_elemento);
    }
    free(*c);
    *c = NULL;
}

void dibucomp_destruye_elemento(void *c)
{
    dibucomp_t *p = (dibucomp_t *)c;
    if (p != NULL) dibucomp_destruye(&p);
}

void dibucomp_obtener_datos(const dibucomp_t *c, const char **nombre, uint16_t *clave_num, uint16_t *veces)
{
    assert(nombre != NULL && clave_num != NULL && veces != NULL);
    *nombre = NULL;
    *clave_num = *veces = 0;
    if (c == NULL || c->poligonos == NULL || arr_GetNumElementos(c->poligonos) == 0) return;
    const polidibu_t *p = (const polidibu_t *)arr_GetPuntero(c->poligonos, 0);
    const interior_t *in = p->interior;
    if (arr_GetNumElementos(in->NombreficherosGraficos) > 0) *nombre = arr_GetCADENA(in->NombreficherosGraficos, 0);
    if (in->claves_num != NULL && arr_GetNumElementos(in->claves_num) > 0) *clave_num = arr_GetUShort(in->claves_num, 0);
    *veces = veces_de(p);
}

dibujos2_t *dibujos2_crea(void)
{
    dibujos2_t *d = (dibujos2_t *)calloc(1, sizeof(dibujos2_t));
    assert(d != NULL);
    vacia(d);
    d->ancho_cache = d->alto_cache = DBL_MAX;
    d->cabe_cache = 0;
    return d;
}

void dibujos2_destruye(dibujos2_t **d)
{
    assert(d != NULL && *d != NULL);
    vacia(*d);
    delete (*d)->encajes;
    arr_Destruir((*d)->anchuras);
    arr_Destruir((*d)->alturas);
    free(*d);
    *d = NULL;
}

BOOL dibujos2_lee_lista(dibujos2_t *d, idx_fichero_t *contornos, ctxt_t *t, BOOL *vacio)
{
    assert(d != NULL && contornos != NULL && t != NULL);
    vacia(d);
    const bool comas = t->comas;
    t->comas = true;
    std::vector<std::string> v;
    long long filas = 0, columnas = 0;
    BOOL ok = ctxt_lee_valores(t, &v, 2) && ctxt_a_long(t, v[0], 0, 65535, &filas) &&
              ctxt_a_long(t, v[1], 0, 65535, &columnas);
    array_t *alturas = NULL, *anchuras = NULL;
    if (ok) ok = lee_medidas(t, (uint32_t)filas + 2, &alturas) && lee_medidas(t, (uint32_t)columnas + 2, &anchuras);
    if (alturas != NULL) {
        arr_Destruir(d->alturas);
        d->alturas = alturas;
    }
    if (anchuras != NULL) {
        arr_Destruir(d->anchuras);
        d->anchuras = anchuras;
    }
    const uint64_t celdas = ((uint64_t)filas + 2) * ((uint64_t)columnas + 2);
    // A cell takes at least three lines: its count, name and flag.
    if (ok) ok = ctxt_quedan_lineas(t, 3 * celdas);
    if (ok) {
        d->num_filas = (uint32_t)filas;
        d->num_columnas = (uint32_t)columnas;
        d->dibu_comp = arr_Crear(0, elem_PUNTERO, 0);
        dibujos2_rotulos_t vistos;
        for (uint64_t i = 0; ok && i < celdas; i++) {
            dibucomp_t *c = dibucomp_crea();
            arr_AnyadirPuntero(d->dibu_comp, c);
            ok = dibucomp_lee_lista(c, &vistos, contornos, t);
            if (!ok) {
                // the entry's name is added by the family reader
                const uint64_t fila = i / ((uint64_t)columnas + 2), columna = i % ((uint64_t)columnas + 2);
                t->error += " (celda de la fila " + std::to_string(fila) + " y la columna " +
                            std::to_string(columna) + ")";
            }
        }
    }
    t->comas = comas;
    if (!ok) {
        vacia(d);
        return FALSO;
    }
    if (vacio != NULL) *vacio = filas == 0 || columnas == 0;
    return CIERTO;
}

uint16_t dibujos2_celda_ocupada(const dibujos2_t *d, uint32_t fila, uint32_t columna)
{
    assert(d != NULL && fila < d->num_filas + 2 && columna < d->num_columnas + 2);
    return celda(d, fila, columna)->ocupada;
}

uint16_t dibujos2_fila_vacia(const dibujos2_t *d, uint32_t fila, const array_t *columnas)
{
    for (uint32_t j = 0; j < arr_GetNumElementos(columnas); j++)
        if (dibujos2_celda_ocupada(d, fila, arr_GetULong(columnas, j))) return 0;
    return 1;
}

uint16_t dibujos2_columna_vacia(const dibujos2_t *d, uint32_t columna, const array_t *filas)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(filas); i++)
        if (dibujos2_celda_ocupada(d, arr_GetULong(filas, i), columna)) return 0;
    return 1;
}

void dibujos2_indices(uint32_t inicio, uint32_t fin, array_t *lista, uint32_t num)
{
    assert(lista != NULL && inicio <= fin);
    while (arr_GetNumElementos(lista) > 0) arr_BorrarULong(lista, arr_GetNumElementos(lista) - 1);
    arr_AnyadirULong(lista, 0);
    for (uint32_t i = inicio + 1; i <= fin; i++) arr_AnyadirULong(lista, i);
    arr_AnyadirULong(lista, num + 1);
}

uint16_t dibujos2_quita_vacias(const dibujos2_t *d, array_t *filas, array_t *columnas)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(filas);) {
        if (dibujos2_fila_vacia(d, arr_GetULong(filas, i), columnas)) arr_BorrarULong(filas, i);
        else i++;
    }
    for (uint32_t j = 0; j < arr_GetNumElementos(columnas);) {
        if (dibujos2_columna_vacia(d, arr_GetULong(columnas, j), filas)) arr_BorrarULong(columnas, j);
        else j++;
    }
    auto interior = [](const array_t *l, uint32_t num) {
        for (uint32_t i = 0; i < arr_GetNumElementos(l); i++) {
            const uint32_t x = arr_GetULong(l, i);
            if (x >= 1 && x <= num) return true;
        }
        return false;
    };
    return interior(filas, d->num_filas) && interior(columnas, d->num_columnas) ? 1 : 0;
}

void dibujos2_medidas(const dibujos2_t *d, const array_t *filas, const array_t *columnas, array_t *alturas,
                      array_t *anchuras)
{
    assert(d != NULL && filas != NULL && columnas != NULL && alturas != NULL && anchuras != NULL);
    while (arr_GetNumElementos(alturas) > 0) arr_BorrarDouble(alturas, arr_GetNumElementos(alturas) - 1);
    while (arr_GetNumElementos(anchuras) > 0) arr_BorrarDouble(anchuras, arr_GetNumElementos(anchuras) - 1);
    for (uint32_t i = 0; i < arr_GetNumElementos(filas); i++)
        arr_AnyadirDouble(alturas, arr_GetDouble(d->alturas, arr_GetULong(filas, i)));
    for (uint32_t j = 0; j < arr_GetNumElementos(columnas); j++)
        arr_AnyadirDouble(anchuras, arr_GetDouble(d->anchuras, arr_GetULong(columnas, j)));
}

BOOL dibucomp_reune_asociados(const dibucomp_t *c, array_t *todos_los_poligonos, dibujos2_asociados_t *asociados,
                              idx_fichero_t *contornos)
{
    assert(c != NULL && todos_los_poligonos != NULL && arr_GetNumElementos(todos_los_poligonos) > 0 &&
           asociados != NULL && contornos != NULL);
    const uint32_t n = c->poligonos != NULL ? arr_GetNumElementos(c->poligonos) : 0;
    if (n == 0) return CIERTO;
    const uint64_t c0 = veces_de((const polidibu_t *)arr_GetPuntero(c->poligonos, 0));
    for (uint32_t k = 1; k < n; k++) {
        const polidibu_t *p = (const polidibu_t *)arr_GetPuntero(c->poligonos, k);
        const char *clave = interior_obtener_clave(p->interior);
        if (clave == NULL) return FALSO;
        const std::string ck = clave;
        const uint64_t suma = c0 * veces_de(p);
        auto it = std::find(asociados->claves.begin(), asociados->claves.end(), ck);
        if (it != asociados->claves.end()) {
            asociados->veces[(size_t)(it - asociados->claves.begin())] += suma;   // the first cell's layer key stays
            continue;
        }
        array_t *poli = NULL;
        char *nombre_poli = NULL;
        char *c_idx = idx_clave_rellena(contornos, sin_unidad(ck).c_str());
        const BOOL ok = polig_lee_idx(contornos, c_idx, &poli, &nombre_poli);
        mem_free(c_idx);
        cad_libera(nombre_poli);
        if (!ok) return FALSO;
        arr_AnyadirPuntero(todos_los_poligonos, poli);
        asociados->piezas.push_back(polidibu_duplica(p));
        asociados->claves.push_back(ck);
        asociados->veces.push_back(suma);
    }
    return CIERTO;
}

BOOL dibujos2_reune_celda(const dibujos2_t *d, uint32_t celda, array_t *poliarray, dibujos2_asociados_t *buffer,
                          array_t *nombres, array_t *veces, array_t *claves, uint32_t *contador, uint32_t total,
                          idx_fichero_t *contornos)
{
    assert(d != NULL && poliarray != NULL && buffer != NULL && contador != NULL);
    if (*contador >= total || celda >= arr_GetNumElementos(d->dibu_comp)) return FALSO;
    (*contador)++;
    const dibucomp_t *c = (const dibucomp_t *)arr_GetPuntero(d->dibu_comp, celda);
    const char *nombre;
    uint16_t clave_num, c0;
    dibucomp_obtener_datos(c, &nombre, &clave_num, &c0);
    if (nombre != NULL) arr_AnyadirCADENA(nombres, nombre);
    else arr_Ampliar(nombres, arr_GetNumElementos(nombres) + 1);   // an empty cell
    arr_AnyadirUShort(veces, c0);
    arr_AnyadirUShort(claves, clave_num);
    return dibucomp_reune_asociados(c, poliarray, buffer, contornos);
}

BOOL dibujos2_reune_fila(const dibujos2_t *d, uint32_t base, array_t *poliarray, dibujos2_asociados_t *buffer,
                         array_t *nombres, array_t *veces, array_t *claves, uint32_t *contador, uint32_t total,
                         const array_t *columnas, idx_fichero_t *contornos)
{
    assert(d != NULL && poliarray != NULL && buffer != NULL && contador != NULL && columnas != NULL);
    for (uint32_t j = 0; j < arr_GetNumElementos(columnas); j++)
        if (!dibujos2_reune_celda(d, base + arr_GetULong(columnas, j), poliarray, buffer, nombres, veces, claves,
                                  contador, total, contornos))
            return FALSO;
    return CIERTO;
}

BOOL dibujos2_poligonos_parte(const dibujos2_t *d, uint32_t fila_inic, uint32_t fila_final, uint32_t columna_inic,
                              uint32_t columna_final, array_t *poliarray, array_t **piezas,
                              idx_fichero_t *contornos)
{
    assert(d != NULL && poliarray != NULL && piezas != NULL && contornos != NULL);
    if (!(fila_inic < fila_final) || !(columna_inic < columna_final) || fila_final > d->num_filas ||
        columna_final > d->num_columnas || d->dibu_comp == NULL || arr_GetNumElementos(poliarray) != 0 ||
        *piezas != NULL)
        return FALSO;
    array_t *filas = arr_Crear(0, elem_U_LONG, 0), *columnas = arr_Crear(0, elem_U_LONG, 0);
    dibujos2_indices(fila_inic, fila_final, filas, d->num_filas);
    dibujos2_indices(columna_inic, columna_final, columnas, d->num_columnas);
    BOOL ok = CIERTO;
    if (dibujos2_quita_vacias(d, filas, columnas)) {
        const uint64_t nf = arr_GetNumElementos(filas), nc = arr_GetNumElementos(columnas);
        // The grid of a piece keeps 16-bit counts: a larger block is refused
        // (the cut then tries it smaller).
        if (nf >= 65535 || nc >= 65535 || nf * nc >= 65535) ok = FALSO;
        if (ok) {
            array_t *alturas = arr_Crear(0, elem_DOUBLE, 0), *anchuras = arr_Crear(0, elem_DOUBLE, 0);
            dibujos2_medidas(d, filas, columnas, alturas, anchuras);
            double W = 0.0, H = 0.0;
            for (uint32_t i = 0; i < nf; i++) H += arr_GetDouble(alturas, i);
            for (uint32_t j = 0; j < nc; j++) W += arr_GetDouble(anchuras, j);
            array_t *rect = arr_Crear(0, elem_PUNTO2D, 0);
            arr_AnyadirPunto2D(rect, 0, 0);
            arr_AnyadirPunto2D(rect, W, 0);
            arr_AnyadirPunto2D(rect, W, H);
            arr_AnyadirPunto2D(rect, 0, H);
            arr_AnyadirPuntero(poliarray, rect);

            array_t *nombres = arr_Crear(0, elem_CADENA, 0), *veces = arr_Crear(0, elem_U_SHORT, 0),
                    *claves = arr_Crear(0, elem_U_SHORT, 0);
            dibujos2_asociados_t buffer;
            uint32_t contador = 0;
            const uint32_t total = (uint32_t)(nf * nc);
            for (uint32_t i = 0; ok && i < nf; i++)
                ok = dibujos2_reune_fila(d, arr_GetULong(filas, i) * (d->num_columnas + 2), poliarray, &buffer,
                                         nombres, veces, claves, &contador, total, columnas, contornos);
            if (ok && (contador != total || arr_GetNumElementos(poliarray) != buffer.piezas.size() + 1)) ok = FALSO;
            if (ok) {
                polidibu_t *p0 = polidibu_crea();
                interior_pon_rejilla(p0->interior, (uint32_t)nf, (uint32_t)nc, nombres, veces, claves, alturas,
                                     anchuras);
                *piezas = arr_Crear(0, elem_PUNTERO, 0);
                arr_AnyadirPuntero(*piezas, p0);
                for (size_t m = 0; m < buffer.piezas.size(); m++) {
                    arr_SetUShort(buffer.piezas[m]->interior->num_de_veces, 0,
                                  (uint16_t)std::min<uint64_t>(buffer.veces[m], 65535));
                    arr_AnyadirPuntero(*piezas, buffer.piezas[m]);
                }
            } else {
                for (polidibu_t *p : buffer.piezas) polidibu_destruye(&p);
                for (uint32_t i = 0; i < arr_GetNumElementos(poliarray); i++)
                    arr_Destruir((array_t *)arr_GetPuntero(poliarray, i));
                while (arr_GetNumElementos(poliarray) > 0) arr_BorrarPuntero(poliarray, 0);
            }
            arr_Destruir(nombres);
            arr_Destruir(veces);
            arr_Destruir(claves);
            arr_Destruir(alturas);
            arr_Destruir(anchuras);
        }
    }
    arr_Destruir(filas);
    arr_Destruir(columnas);
    return ok;
}

BOOL dibujos2_termina_parte(array_t *piezas, array_t *poliarray, const char *nombre, idx_fichero_t *contornos)
{
    assert(piezas != NULL && poliarray != NULL && contornos != NULL);
    if (arr_GetNumElementos(piezas) == 0 || arr_GetNumElementos(poliarray) == 0) return FALSO;
    polidibu_t *p0 = (polidibu_t *)arr_GetPuntero(piezas, 0);
    array_t *rect = (array_t *)arr_GetPuntero(poliarray, 0);
    const char *clave = interior_obtener_clave(p0->interior);
    if (clave == NULL) return FALSO;
    polig_lleva_al_origen(rect, &p0->despx, &p0->despy);
    p0->despx += 0.0;   // no "-0" in the composition file
    p0->despy += 0.0;
    char *c_idx = idx_clave_rellena(contornos, sin_unidad(clave).c_str());
    BOOL ok = idx_existe_clave(contornos, c_idx) || polig_graba_idx(contornos, c_idx, rect, POLIG_SIN_NOMBRE);
    mem_free(c_idx);
    contorno_pon_nombre(p0->contorno, nombre);
    contorno_ajusta(p0->contorno, rect);
    return ok;
}

// ---------------------------------------------------------------- cutting a grid into blocks

namespace {

constexpr double AREA_ZONA_MINIMA = 0.00015;

// The zones cleaned, cut at their repeated points, the empty ones out, by
// increasing area: what a placing leaves for the next outline.
void ordena_zonas(array_t **zonas, array_t **claves)
{
    poliarray_limpia(*zonas);
    poliarray_normaliza(*zonas);
    array_t *nuevas = arr_Crear(0, elem_PUNTERO, 0), *nuevas_claves = arr_Crear(0, elem_CADENA, 0);
    for (uint32_t k = 0; k < arr_GetNumElementos(*zonas); k++)
        poliarray_separa(nuevas, nuevas_claves, (const array_t *)arr_GetPuntero(*zonas, k),
                         arr_GetCADENA(*claves, k));
    poliarray_destruye(zonas);
    arr_Destruir(*claves);
    poliarray_limpia(nuevas);
    for (uint32_t k = arr_GetNumElementos(nuevas); k-- > 0;) {
        array_t *z = (array_t *)arr_GetPuntero(nuevas, k);
        if (arr_GetNumElementos(z) < 3 || std::fabs(polig_calcula_area(z)) <= AREA_ZONA_MINIMA) {
            arr_Destruir(z);
            arr_SetPuntero(nuevas, k, NULL);
            arr_BorrarPuntero(nuevas, k);
            arr_BorrarCADENA(nuevas_claves, k);
        }
    }
    poliarray_ordena_por_area(nuevas, nuevas_claves);
    *zonas = nuevas;
    *claves = nuevas_claves;
}

void vacia_poliarray(array_t *poliarray)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(poliarray); i++) arr_Destruir((array_t *)arr_GetPuntero(poliarray, i));
    while (arr_GetNumElementos(poliarray) > 0) arr_BorrarPuntero(poliarray, 0);
}

}   // namespace

uint32_t dibujos2_parte_unica(array_t **nuevos, array_t **piezas, array_t *poliarray, const char *nombre,
                              idx_fichero_t *contornos)
{
    uint32_t n = 0;
    if (*piezas != NULL && arr_GetNumElementos(*piezas) == arr_GetNumElementos(poliarray) &&
        dibujos2_termina_parte(*piezas, poliarray, nombre, contornos)) {
        *nuevos = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(*nuevos, dibujos_crea_de_poligonos(*piezas));
        n = 1;
    }
    if (*piezas != NULL) arr_DestruirPunteros(*piezas, polidibu_destruye_elemento);
    *piezas = NULL;
    return n;
}

uint16_t dibujos2_cabe_en_formato(const array_t *poliarray, const caj_t *cajetin, int32_t formato_deseado,
                                  const formarray_t *formatos)
{
    if (poliarray == NULL || arr_GetNumElementos(poliarray) == 0 || formatos == NULL || formato_deseado < 0)
        return 0;
    array_t *zonas = arr_Crear(0, elem_PUNTERO, 0), *claves = arr_Crear(0, elem_CADENA, 0);
    array_t *util = arr_Crear(0, elem_PUNTO2D, 0);
    BOOL cabe = formarray_poligono_util(formatos, (uint32_t)formato_deseado, cajetin, util) &&
                arr_GetNumElementos(util) >= 3;
    if (cabe) {
        arr_AnyadirPuntero(zonas, util);
        arr_AnyadirCADENA(claves, POLIARRAY_SIN_NOMBRE);
    } else {
        arr_Destruir(util);
    }
    for (uint32_t i = 0; cabe && i < arr_GetNumElementos(poliarray); i++) {
        const array_t *contorno = (const array_t *)arr_GetPuntero(poliarray, i);
        if (contorno == NULL) {
            cabe = FALSO;
            break;
        }
        // a copy is placed: the caller's outline keeps its place
        array_t *poli = arr_Copiar(contorno);
        array_t *region = arr_Crear(0, elem_PUNTERO, 0);
        double x = 0, y = 0;
        cabe = poliarray_busca_zona(region, poli, zonas, claves) >= 0 &&
               poliarray_coloca(zonas, poli, region, &x, &y, NULL, NULL);
        poliarray_destruye(&region);
        arr_Destruir(poli);
        if (cabe) ordena_zonas(&zonas, &claves);
    }
    poliarray_destruye(&zonas);
    arr_Destruir(claves);
    return cabe ? 1 : 0;
}

namespace {

// Whether the block of those bands fits, through the grid's fit cache.
BOOL bloque_cabe(dibujos2_t *d, uint32_t f0, uint32_t f1, uint32_t c0, uint32_t c1, const caj_t *cajetin,
                 int32_t formato, idx_fichero_t *contornos, const formarray_t *formatos, BOOL *error)
{
    array_t *poliarray = arr_Crear(0, elem_PUNTERO, 0);
    array_t *piezas = NULL;
    BOOL cabe = CIERTO;
    if (!dibujos2_poligonos_parte(d, f0, f1, c0, c1, poliarray, &piezas, contornos)) {
        *error = CIERTO;
        cabe = FALSO;
    } else if (piezas != NULL) {   // a block without content fits
        arr_DestruirPunteros(piezas, polidibu_destruye_elemento);
        double x0, y0, W, H;
        polig_limites((const array_t *)arr_GetPuntero(poliarray, 0), &x0, &y0, &W, &H);
        // the key: size, title block, then each outline's count and points
        // from its lower left corner
        std::vector<double> clave = {(double)formato, cajetin != NULL ? cajetin->ancho : -1.0,
                                     cajetin != NULL ? cajetin->alto : -1.0};
        for (uint32_t i = 0; i < arr_GetNumElementos(poliarray); i++) {
            const array_t *p = (const array_t *)arr_GetPuntero(poliarray, i);
            double a0, b0, a1, b1;
            polig_limites(p, &a0, &b0, &a1, &b1);
            clave.push_back((double)arr_GetNumElementos(p));
            for (uint32_t v = 0; v < arr_GetNumElementos(p); v++) {
                double x, y;
                arr_GetPunto2D(p, v, &x, &y);
                clave.push_back(x - a0);
                clave.push_back(y - b0);
            }
        }
        if (d->encajes == NULL) d->encajes = new std::map<std::vector<double>, uint16_t>();
        d->encajes_pedidos++;
        auto it = d->encajes->find(clave);
        if (it != d->encajes->end()) {
            cabe = it->second ? CIERTO : FALSO;
        } else {
            d->encajes_hechos++;
            cabe = dibujos2_cabe_en_formato(poliarray, cajetin, formato, formatos) ? CIERTO : FALSO;
            d->encajes->emplace(std::move(clave), cabe ? 1 : 0);
        }
        d->ancho_cache = W;
        d->alto_cache = H;
        d->cabe_cache = cabe ? 1 : 0;
    }
    vacia_poliarray(poliarray);
    arr_Destruir(poliarray);
    return cabe;
}

}   // namespace

uint16_t dibujos2_calcula_cortes(dibujos2_t *d, std::vector<uint32_t> *tope_fila, std::vector<uint32_t> *tope_columna,
                                 const caj_t *cajetin, int32_t formato_deseado, idx_fichero_t *contornos,
                                 const formarray_t *formatos)
{
    assert(d != NULL && tope_fila != NULL && tope_columna != NULL);
    std::vector<uint32_t> &tf = *tope_fila, &tc = *tope_columna;
    if (!tf.empty() || !tc.empty() || d->num_filas == 0 || d->num_columnas == 0) return 0;
    const uint32_t NF = d->num_filas, NC = d->num_columnas;
    tf = {0, 1};
    tc = {0, 1};
    size_t cf = 1, cc = 1;
    BOOL fijar_fila = NF == 1 ? CIERTO : FALSO, fijar_columna = NC == 1 ? CIERTO : FALSO;
    BOOL primer_bloque = CIERTO, crecer_filas = CIERTO;
    auto falla = [&]() -> uint16_t {
        tf.clear();
        tc.clear();
        return 0;
    };
    auto crece_fila = [&]() { if (tf[cf] < NF) tf[cf]++; };
    auto crece_columna = [&]() { if (tc[cc] < NC) tc[cc]++; };
    auto encoge_fila = [&]() { if (tf[cf] > tf[cf - 1] + 1) tf[cf]--; };
    auto encoge_columna = [&]() { if (tc[cc] > tc[cc - 1] + 1) tc[cc]--; };
    auto nueva_banda_filas = [&]() {
        tf.push_back(tf[cf] + 1);
        cf = tf.size() - 1;
    };
    auto nueva_banda_columnas = [&]() {
        tc.push_back(tc[cc] + 1);
        cc = tc.size() - 1;
    };
    // Each step tests one block.  A grid whose fits contradict each other
    // (a block fitting where a smaller one did not) could grow and shrink
    // the same cut for ever: past this many block tests the size counts as
    // not holding the grid.
    const uint64_t max_pasos = ((uint64_t)NF + 1) * ((uint64_t)NC + 1) * ((uint64_t)NF + NC + 2);
    for (uint64_t paso = 0;; paso++) {
        if (paso >= max_pasos || tf.size() >= 65535 || tc.size() >= 65535) return falla();
        BOOL error = FALSO;
        const BOOL cabe = bloque_cabe(d, tf[cf - 1], tf[cf], tc[cc - 1], tc[cc], cajetin, formato_deseado, contornos,
                                      formatos, &error);
        if (error) return falla();
        const BOOL ultima_fila = tf[cf] == NF, ultima_columna = tc[cc] == NC;
        if (cabe) {
            if (crecer_filas) {
                if (ultima_fila) {
                    fijar_fila = CIERTO;
                    if (primer_bloque && !fijar_columna) crece_columna();
                    crecer_filas = FALSO;
                } else if (!fijar_columna) {
                    crece_columna();
                    crecer_filas = FALSO;
                } else if (!fijar_fila) {
                    crece_fila();
                }
            } else {
                if (ultima_columna) {
                    fijar_columna = CIERTO;
                    if (!fijar_fila) {
                        crece_fila();
                        cc = 1;
                        crecer_filas = CIERTO;
                    }
                } else if (!fijar_fila) {
                    crece_fila();
                    crecer_filas = CIERTO;
                } else if (!fijar_columna) {
                    crece_columna();
                }
            }
        } else {
            const uint32_t dif_filas = tf[cf] - tf[cf - 1], dif_columnas = tc[cc] - tc[cc - 1];
            if (dif_filas == 1 && dif_columnas == 1) return falla();   // a single cell does not fit
            if (crecer_filas && primer_bloque) {
                encoge_fila();
                if (!fijar_columna) crece_columna();
                fijar_fila = CIERTO;
                crecer_filas = FALSO;
            } else if (crecer_filas) {
                if (dif_filas == 1) {
                    // the row goes back to the band before, whose first column band narrows
                    tf.erase(tf.begin() + (std::ptrdiff_t)cf);
                    cf--;
                    encoge_columna();
                    tc.resize(cc + 1);
                    nueva_banda_columnas();
                    fijar_columna = FALSO;
                } else {
                    encoge_fila();
                }
                fijar_fila = CIERTO;
                crecer_filas = FALSO;
            } else if (primer_bloque) {
                encoge_columna();
                if (!fijar_fila) crece_fila();
                fijar_columna = CIERTO;
                crecer_filas = CIERTO;
            } else if (dif_columnas == 1) {
                encoge_fila();
            } else {
                // the column band narrows, its trailing empty columns too, and
                // the row bands are worked again from the first
                encoge_columna();
                array_t *filas = arr_Crear(0, elem_U_LONG, 0);
                dibujos2_indices(tf[cf - 1], tf[cf], filas, NF);
                while (tc[cc] > tc[cc - 1] + 1 && dibujos2_columna_vacia(d, tc[cc], filas)) tc[cc]--;
                arr_Destruir(filas);
                tc.resize(cc + 1);
                tf.resize(2);
                cf = 1;
                nueva_banda_columnas();
                fijar_columna = FALSO;
                fijar_fila = CIERTO;
                crecer_filas = FALSO;
            }
        }
        if (!(fijar_fila && fijar_columna)) continue;
        // the block is settled
        const BOOL fila_final = tf[cf] == NF, columna_final = tc[cc] == NC;
        if (fila_final && columna_final) break;
        if (primer_bloque) {
            primer_bloque = FALSO;
            if (columna_final) {
                nueva_banda_filas();
                fijar_fila = FALSO;
                crecer_filas = CIERTO;
            } else {
                nueva_banda_columnas();
                fijar_columna = FALSO;
                crecer_filas = FALSO;
            }
        } else if (columna_final) {
            nueva_banda_filas();
            cc = 1;
            fijar_columna = CIERTO;
            fijar_fila = FALSO;
            crecer_filas = CIERTO;
        } else if (cc + 1 < tc.size()) {
            cc++;   // the next column band of the row band
            crecer_filas = FALSO;
        } else {
            nueva_banda_columnas();
            fijar_columna = FALSO;
            crecer_filas = FALSO;
        }
    }
    if (tf.size() < 2 || tc.size() < 2 || tf.front() != 0 || tc.front() != 0 || tf.back() != NF || tc.back() != NC)
        return falla();
    return 1;
}

uint32_t dibujos2_parte(dibujos2_t *d, array_t **nuevos, const caj_t *cajetin, int32_t formato_deseado_actual,
                        const char *nombre, idx_fichero_t *contornos, const formarray_t *formatos)
{
    assert(d != NULL && nuevos != NULL && *nuevos == NULL && contornos != NULL);
    if (d->num_filas == 0 || d->num_columnas == 0) return 0;
    array_t *poliarray = arr_Crear(0, elem_PUNTERO, 0);
    array_t *todo = NULL;
    uint32_t n = 0;
    if (!dibujos2_poligonos_parte(d, 0, d->num_filas, 0, d->num_columnas, poliarray, &todo, contornos) ||
        todo == NULL) {
        vacia_poliarray(poliarray);
        arr_Destruir(poliarray);
        return 0;   // a grid without content, or an extra piece whose outline is not there
    }
    if (formatos == NULL) formato_deseado_actual = -1;   // no sizes to cut for
    for (; formato_deseado_actual >= 0; formato_deseado_actual--) {
        if (dibujos2_cabe_en_formato(poliarray, cajetin, formato_deseado_actual, formatos)) break;
        std::vector<uint32_t> tf, tc;
        if (!dibujos2_calcula_cortes(d, &tf, &tc, cajetin, formato_deseado_actual, contornos, formatos)) {
            d->ancho_cache = d->alto_cache = DBL_MAX;
            d->cabe_cache = 0;
            if (d->encajes != NULL) d->encajes->clear();   // keyed by size: only memory
            continue;
        }
        // one drawing a block with content, row band by row band
        std::vector<dibujos_t *> hechos;
        BOOL ok = CIERTO;
        for (size_t i = 1; ok && i < tf.size(); i++)
            for (size_t j = 1; ok && j < tc.size(); j++) {
                array_t *bloque = arr_Crear(0, elem_PUNTERO, 0);
                array_t *piezas = NULL;
                ok = dibujos2_poligonos_parte(d, tf[i - 1], tf[i], tc[j - 1], tc[j], bloque, &piezas, contornos);
                if (ok && piezas != NULL) {
                    ok = dibujos2_termina_parte(piezas, bloque, nombre, contornos);
                    if (ok) hechos.push_back(dibujos_crea_de_poligonos(piezas));
                }
                if (piezas != NULL) arr_DestruirPunteros(piezas, polidibu_destruye_elemento);
                vacia_poliarray(bloque);
                arr_Destruir(bloque);
            }
        if (!ok) {
            for (dibujos_t *h : hechos) dibujos_destruye(&h);
            break;   // the whole grid as one drawing
        }
        arr_DestruirPunteros(todo, polidibu_destruye_elemento);
        vacia_poliarray(poliarray);
        arr_Destruir(poliarray);
        if (!hechos.empty()) {
            *nuevos = arr_Crear(0, elem_PUNTERO, 0);
            for (dibujos_t *h : hechos) arr_AnyadirPuntero(*nuevos, h);
        }
        return (uint32_t)hechos.size();
    }
    n = dibujos2_parte_unica(nuevos, &todo, poliarray, nombre, contornos);
    vacia_poliarray(poliarray);
    arr_Destruir(poliarray);
    return n;
}
