// prueba_listado.h - helpers of the listing tests: writing a listing on the
// test drive, reading its lines, laying lines out, and a readable form of
// the box characters.
//
// Readable form: 196 '-', 179 '|', 218 'r', 191 '7', 192 'L', 217 'J',
// 195 '[', 180 ']', 194 'T', 193 '^', 197 '+'; escape (27) '~'.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "array.h"
#include "formlist.h"
#include "prueba_informes.h"
#include "velkftxt.h"
#include "velklist.h"

using V = std::vector<std::string>;

inline std::string legible(const std::string &s)
{
    std::string r;
    for (unsigned char c : s) {
        switch (c) {
        case 196: r += '-'; break;
        case 179: r += '|'; break;
        case 218: r += 'r'; break;
        case 191: r += '7'; break;
        case 192: r += 'L'; break;
        case 217: r += 'J'; break;
        case 195: r += '['; break;
        case 180: r += ']'; break;
        case 194: r += 'T'; break;
        case 193: r += '^'; break;
        case 197: r += '+'; break;
        case 27: r += '~'; break;
        default: r += (char)c;
        }
    }
    return r;
}

inline V legibles(const V &v)
{
    V r;
    for (const auto &s : v) r.push_back(legible(s));
    return r;
}

inline array_t *a_array(const V &v)
{
    array_t *a = arr_Crear(0, elem_CADENA, 0);
    for (const auto &s : v) arr_AnyadirCADENA(a, s.c_str());
    return a;
}

inline V de_array(const array_t *a)
{
    V r;
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) {
        const char *s = arr_GetCADENA(a, i);
        r.push_back(s != nullptr ? s : "");
    }
    return r;
}

// The finished lines of a listing's lines, in readable form unless crudo.
inline V formatea(const V &entrada, int32_t filas, int32_t columnas, int16_t salida = FORMLIST_IMPRESORA,
                  int32_t *ancho = nullptr, bool crudo = false)
{
    array_t *e = a_array(entrada);
    array_t *s = arr_Crear(0, elem_CADENA, 0);
    flist_formatea(e, s, filas, columnas, salida, ancho);
    V r = de_array(s);
    arr_Destruir(e);
    arr_Destruir(s);
    return crudo ? r : legibles(r);
}

// Lines of a file's bytes split at CR LF (the last line end required).
inline V lineas_crlf(const std::string &bytes)
{
    V r;
    size_t i = 0;
    while (i < bytes.size()) {
        size_t f = bytes.find("\r\n", i);
        if (f == std::string::npos) {
            r.push_back(bytes.substr(i) + "<sin fin de linea>");
            break;
        }
        r.push_back(bytes.substr(i, f - i));
        i = f + 2;
    }
    return r;
}

inline const char *ESC_C(char k)
{
    static thread_local char b[8][4];
    static thread_local int n = 0;
    char *p = b[n++ % 8];
    p[0] = 27; p[1] = 'C'; p[2] = k; p[3] = 0;
    return p;
}
inline const char *ESC_F(char k)
{
    static thread_local char b[8][4];
    static thread_local int n = 0;
    char *p = b[n++ % 8];
    p[0] = 27; p[1] = 'F'; p[2] = k; p[3] = 0;
    return p;
}

// A test on its own drive with the placeholder environment catalog: the
// page label is "msg1747", the warnings "msg227" and so on.
class PruebaListado : public PruebaCatalogo {
protected:
    static constexpr const char *RUTA = "\\LISTADO.LST";
    // Writes a listing through the writer; the file's bytes.
    std::string escribe(const std::function<void(listado_t *)> &f, int16_t compresion = VELKLIST_NO_COMPRIMIDO)
    {
        listado_t *l = vlist_abre_listado(RUTA, compresion);
        f(l);
        vlist_cierra_listado(l);
        return UnidadPrueba::lee(unidad.en("LISTADO.LST"));
    }
    V lineas(const std::function<void(listado_t *)> &f, int16_t compresion = VELKLIST_NO_COMPRIMIDO)
    {
        return lineas_crlf(escribe(f, compresion));
    }
    // The listing written by f laid out, in readable form.
    V paginas(const std::function<void(listado_t *)> &f, int32_t filas, int32_t columnas,
              int16_t salida = FORMLIST_IMPRESORA, int32_t *ancho = nullptr)
    {
        return formatea(lineas(f), filas, columnas, salida, ancho);
    }
};
