// dibujos_lista.cpp - a simple-drawing entry of the drawings' list becomes a
// drawing, its outlines registered in the composition's contour file.
#include "dibujos.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>
#include <vector>

#include "polig.h"
#include "polig_c.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// Reads one simple-drawing entry from text and turns it into pieces held by a drawing. The whole
// entry is first parsed into a temporary list, so a read error frees that list and leaves the
// drawing and the contour file untouched. Only once every piece has been read are they ordered,
// their outlines stored under padded keys and the pieces handed to the drawing. During parsing the
// contour file is consulted for its key length alone.
constexpr size_t MAX_NOMBRE_ENTRADA = 79;
constexpr size_t MAX_NOMBRE_CONTORNO = 255;
constexpr size_t MAX_FICHERO_GRAFICO = 256;

// Holds what one piece owns until the entry is complete: pieza then passes to the drawing, while
// contorno stays here until libera frees it.
struct pieza_leida {
    polidibu_t *pieza = nullptr;
    array_t *contorno = nullptr;
    std::string nombre;
    std::string clave;   // the plot file without its drive
    double area = 0.0;
};

// Null pointers are skipped, so it serves both a half-read piece and one whose pieza has already
// gone to the drawing.
void libera(std::vector<pieza_leida> &piezas)
{
    for (pieza_leida &p : piezas) {
        if (p.pieza != nullptr) polidibu_destruye(&p.pieza);
        if (p.contorno != nullptr) arr_Destruir(p.contorno);
        p.contorno = nullptr;
    }
}

BOOL lee_linea_corta(ctxt_t *t, std::string *linea, size_t maximo, const char *que)
{
    if (!ctxt_lee_nombre(t, linea)) return FALSO;
    if (linea->size() > maximo) {
        const std::string motivo = std::string(que) + " de más de " + std::to_string(maximo) + " caracteres";
        return ctxt_falla(t, motivo.c_str());
    }
    return CIERTO;
}

BOOL lee_pieza(ctxt_t *t, const idx_fichero_t *contornos, pieza_leida *leida)
{
    uint16_t veces;
    if (!ctxt_lee_ushort(t, &veces)) return FALSO;
    polidibu_t *p = polidibu_crea();
    // Stored before the table data is read, so that libera can free it whichever later read fails.
    leida->pieza = p;
    if (!polidibu_lee_datos_tabla(p, t)) return FALSO;

    char *nombre = NULL;
    if (!polig_lee(&leida->contorno, &nombre, t)) return FALSO;
    leida->nombre = nombre != NULL ? nombre : "";
    cad_libera(nombre);
    if (leida->nombre.size() > MAX_NOMBRE_CONTORNO)
        return ctxt_falla(t, "nombre de contorno de más de 255 caracteres");
    polig_limpia(leida->contorno);
    if (arr_GetNumElementos(leida->contorno) < 3) return ctxt_falla(t, "contorno de menos de 3 puntos");
    double xmin, ymin, xmax, ymax;
    polig_limites(leida->contorno, &xmin, &ymin, &xmax, &ymax);
    // Negated comparisons refuse a NaN limit too, not just a zero width or height.
    if (!(xmax > xmin) || !(ymax > ymin)) return ctxt_falla(t, "contorno sin anchura o sin altura");
    polig_lleva_al_origen(leida->contorno, &p->despx, &p->despy);
    leida->area = std::fabs(polig_calcula_area(leida->contorno));

    std::string fichero;
    if (!lee_linea_corta(t, &fichero, MAX_FICHERO_GRAFICO, "fichero gráfico")) return FALSO;
    // The drive is cut for the key only, the grid keeps the full name: "C:A.PLT" gives the key
    // "A.PLT".
    leida->clave = fichero.size() >= 2 && fichero[1] == ':' ? fichero.substr(2) : fichero;
    if (leida->clave.size() > contornos->tamClave) {
        const std::string motivo = "fichero gráfico de más de " + std::to_string(contornos->tamClave) +
                                   " caracteres sin la unidad";
        return ctxt_falla(t, motivo.c_str());
    }
    uint16_t clave_num;
    if (!ctxt_lee_ushort(t, &clave_num)) return FALSO;

    contorno_pon_nombre(p->contorno, leida->nombre.c_str());
    contorno_ajusta(p->contorno, leida->contorno);   // the label inside the outline, which starts at (0, 0)
    interior_pon_fichero(p->interior, fichero.c_str(), veces, clave_num);
    return CIERTO;
}

}   // namespace

BOOL dibujos_lee_lista(dibujos_t *d, idx_fichero_t *contornos, ctxt_t *t)
{
    assert(d != NULL && contornos != NULL && t != NULL);
    if (d->poligonos != NULL) return ctxt_falla(t, "dibujo de destino no vacío");
    const bool comas = t->comas;
    t->comas = true;
    std::string entrada;
    std::vector<pieza_leida> piezas;
    uint16_t n = 0, alinear = 0;
    BOOL ok = ctxt_lee_ushort(t, &n);
    if (ok && n == 0) ok = ctxt_falla(t, "dibujo sin piezas");
    // Each piece takes at least nine lines: count, table data, point count,
    // three points, outline name, plot file, numeric key.
    if (ok) ok = ctxt_quedan_lineas(t, 2 + 9 * (uint64_t)n);
    if (ok) ok = lee_linea_corta(t, &entrada, MAX_NOMBRE_ENTRADA, "nombre de dibujo");
    if (ok) {
        std::string bandera;
        ok = ctxt_lee_nombre(t, &bandera);
        if (ok && bandera != "0" && bandera != "1") ok = ctxt_falla(t, "se esperaba 1 o 0");
        alinear = ok && bandera == "1" ? 1 : 0;
    }
    for (uint16_t i = 0; ok && i < n; i++) {
        // The slot is added before it is filled, so a failed lee_pieza leaves its partial piece
        // where libera can reach it.
        piezas.emplace_back();
        ok = lee_pieza(t, contornos, &piezas.back());
    }
    t->comas = comas;
    if (!ok) {
        if (!entrada.empty()) t->error += " (dibujo " + entrada + ")";
        libera(piezas);
        return FALSO;
    }

    // Largest first, unless the entry's flag is 1, which keeps the order read. Areas 4, 9, 4
    // become 9, 4, 4, the equal ones staying in their read order.
    if (!alinear)
        std::stable_sort(piezas.begin(), piezas.end(),
                         [](const pieza_leida &a, const pieza_leida &b) { return a.area > b.area; });

    d->ocultados = 0;
    d->alinear_con_anterior = (int16_t)alinear;
    d->poligonos = arr_Crear(0, elem_PUNTERO, 0);
    for (pieza_leida &p : piezas) {
        char *clave = idx_clave_rellena(contornos, p.clave.c_str());
        // An outline already stored under the key is kept, not overwritten.
        if (!idx_existe_clave(contornos, clave))
            polig_graba_idx(contornos, clave, p.contorno, p.nombre.c_str());
        mem_free(clave);
        arr_AnyadirPuntero(d->poligonos, p.pieza);
        // The drawing owns the piece from here; without this the libera below would destroy it.
        p.pieza = nullptr;
    }
    libera(piezas);
    return CIERTO;
}
