// velklist.cpp - the listing writer and the listing file.
#define MODULO_FUENTE "velklist (LISTADOS)"

#include "velklist.h"

#include <cstdlib>
#include <charconv>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "formlist.h"
#include "veassert.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "velktime.h"

static const char s_letras_seccion[] = "?CPTJ2LS_BMRIU";   // index: kind number

#define TEXTO_CATALOGO_OBRA 640
#define TEXTO_CATALOGO_FECHA 641

// ---------------------------------------------------------------------------
// Cleaning texts
// ---------------------------------------------------------------------------

// A line of content: never longer than a written line, never starting with ESC.
static void limpia_linea(std::string &s)
{
    if (s.size() >= VELKLIST_TAM_BUFFER) {
        ASERTO_TEXTO(s.size() < VELKLIST_TAM_BUFFER, "strlen(linea) < TAM_BUFFER");
        s.resize(VELKLIST_TAM_BUFFER - 1);
    }
    if (!s.empty() && (unsigned char)s[0] == VELKLIST_ESCAPE)
        s[0] = ' ';
}

// A one-line field: its line breaks become blanks.
static std::string una_linea(const char *texto)
{
    std::string s = texto != NULL ? texto : "";
    for (char &c : s)
        if (c == '\n' || c == '\r')
            c = ' ';
    limpia_linea(s);
    return s;
}

// A table text: tabs become four blanks, line breaks blanks, and it stays
// under VELKLIST_TAM_TEXTO characters.
static std::string texto_tabla(const char *texto, size_t limite = VELKLIST_TAM_TEXTO)
{
    if (texto == NULL)
        texto = "";
    std::string s;
    const size_t n = strlen(texto);
    if (strpbrk(texto, "\t\n\r") == NULL) {
        s.assign(texto, n);
    } else {
        s.reserve(n + 16);
        for (const char *p = texto; *p != '\0'; p++) {
            if (*p == '\t')
                s += "    ";
            else if (*p == '\n' || *p == '\r')
                s += ' ';
            else
                s += *p;
        }
    }
    if (s.size() >= limite) {
        ASERTO_TEXTO(s.size() < limite, "strlen(texto) < 1024");
        s.resize(limite - 1);
    }
    if (!s.empty() && (unsigned char)s[0] == VELKLIST_ESCAPE)
        s[0] = ' ';
    return s;
}

// The text with its catalog tokens expanded.
static std::string expande(const char *texto)
{
    if (texto == NULL)
        return "";
    if (msg_num_tokens(texto) == 0)
        return texto;
    char *e = msg_expande(texto);
    std::string s = e != NULL ? e : texto;
    if (e != NULL)
        msg_libera(e);
    return s;
}

// printf into at most `limite` - 1 characters; a longer result is reported
// and cut.
static std::string formatea(const char *formato, va_list args, size_t limite)
{
    std::string expandido = expande(formato);
    std::string buf(limite, '\0');
    va_list copia;
    va_copy(copia, args);
    int n = vsnprintf(&buf[0], limite, expandido.c_str(), copia);
    va_end(copia);
    if (n < 0)
        n = 0;
    if ((size_t)n >= limite) {
        ASERTO_TEXTO((size_t)n < limite, "longitud < TAM_BUFFER");
        n = (int)limite - 1;
    }
    buf.resize((size_t)n);
    return buf;
}

// ---------------------------------------------------------------------------
// Writing lines
// ---------------------------------------------------------------------------

// The records of an open table: the bytes of its lines, CR LF included, in
// blocks of TAM_BLOQUE_TABLA.  A line never spans two blocks and a block is
// never grown, so nothing stored is copied again before the table is
// written out.
#define TAM_BLOQUE_TABLA ((size_t)1 << 20)

struct bloque_tabla_t {
    std::unique_ptr<char[]> bytes;
    size_t usados;
};

struct vlist_registros_t {
    std::vector<bloque_tabla_t> bloques;
};

// A line of n bytes (n < VELKLIST_TAM_BUFFER) and its CR LF.
static void anyade_registro(vlist_registros_t *r, const char *linea, size_t n)
{
    if (r->bloques.empty() || r->bloques.back().usados + n + 2 > TAM_BLOQUE_TABLA)
        r->bloques.push_back(bloque_tabla_t{std::unique_ptr<char[]>(new char[TAM_BLOQUE_TABLA]), 0});
    bloque_tabla_t &b = r->bloques.back();
    char *p = b.bytes.get() + b.usados;
    memcpy(p, linea, n);
    p[n] = '\r';
    p[n + 1] = '\n';
    b.usados += n + 2;
}

static void escribe_registros(listado_t *listado, const vlist_registros_t *r)
{
    if (listado->file == NULL)
        return;
    for (const bloque_tabla_t &b : r->bloques)
        if (b.usados > 0)
            lc_fwrite(b.bytes.get(), 1, b.usados, listado->file, MODULO_FUENTE, __LINE__);
}

// A line and its CR LF in one write.
static void escribe_cruda(listado_t *listado, const char *linea, size_t n)
{
    if (listado->file == NULL)
        return;
    char buf[VELKLIST_TAM_BUFFER + 2];
    if (n >= VELKLIST_TAM_BUFFER) {
        lc_fwrite(linea, 1, n, listado->file, MODULO_FUENTE, __LINE__);
        lc_fwrite("\r\n", 1, 2, listado->file, MODULO_FUENTE, __LINE__);
        return;
    }
    memcpy(buf, linea, n);
    buf[n] = '\r';
    buf[n + 1] = '\n';
    lc_fwrite(buf, 1, n + 2, listado->file, MODULO_FUENTE, __LINE__);
}

static void escribe_cruda(listado_t *listado, const char *linea)
{
    escribe_cruda(listado, linea, strlen(linea));
}

// A line of the listing: to the file, or to the open table's records.  It
// is cleaned as limpia_linea does: cut under VELKLIST_TAM_BUFFER, a leading
// ESC made a blank.
static void escribe(listado_t *listado, const char *linea, size_t n)
{
    if (n >= VELKLIST_TAM_BUFFER) {
        ASERTO_TEXTO(n < VELKLIST_TAM_BUFFER, "strlen(linea) < TAM_BUFFER");
        n = VELKLIST_TAM_BUFFER - 1;
    }
    char buf[VELKLIST_TAM_BUFFER];
    if (n > 0 && (unsigned char)linea[0] == VELKLIST_ESCAPE) {
        memcpy(buf, linea, n);
        buf[0] = ' ';
        linea = buf;
    }
    if (listado->estado == VELKLIST_TABLA && listado->lineas_de_tabla != NULL)
        anyade_registro(listado->lineas_de_tabla, linea, n);
    else
        escribe_cruda(listado, linea, n);
}

static void escribe(listado_t *listado, const std::string &linea)
{
    escribe(listado, linea.data(), linea.size());
}

static void escribe(listado_t *listado, const char *linea)
{
    escribe(listado, linea, strlen(linea));
}

static void escribe_letra(listado_t *listado, char letra)
{
    escribe(listado, &letra, 1);
}

static void escribe_numero(listado_t *listado, unsigned valor)
{
    char buf[16];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, valor);
    escribe(listado, buf, (size_t)(r.ptr - buf));
}

static void escribe_escape(listado_t *listado, int32_t tipo, BOOL inicio)
{
    char buf[4];
    if (vlist_escape(tipo, inicio, buf))
        escribe_cruda(listado, buf);   // never cleaned: this is the one ESC line
}

// The escape goes to the table records while a table is open.
static void escribe_escape_tabla(listado_t *listado, int32_t tipo, BOOL inicio)
{
    char buf[4];
    if (!vlist_escape(tipo, inicio, buf))
        return;
    if (listado->lineas_de_tabla != NULL)
        anyade_registro(listado->lineas_de_tabla, buf, strlen(buf));
}

static std::string linea_justif(int32_t justif)
{
    return std::string(1, vlist_letra_justif(justif)) + "\t";
}

static std::string linea_cuenta(unsigned valor)
{
    return std::to_string(valor) + "\t";
}

// Plain lines: each line of the text its own plain line.
static void escribe_plana(listado_t *listado, const std::string &texto)
{
    size_t inicio = 0;
    for (;;) {
        size_t fin = texto.find('\n', inicio);
        std::string trozo = texto.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
        if (!trozo.empty() && trozo.back() == '\r')
            trozo.pop_back();
        escribe(listado, trozo);
        if (fin == std::string::npos)
            break;
        inicio = fin + 1;
    }
}

// ---------------------------------------------------------------------------
// States
// ---------------------------------------------------------------------------

static BOOL comprueba(const listado_t *listado)
{
    ASERTO_PUNTERO(listado);
    return listado != NULL;
}

static BOOL en_estado(const listado_t *listado, int32_t estado)
{
    if (!comprueba(listado))
        return FALSO;
    ASERTO_TEXTO(listado->estado == estado, "listado->estado == estado");
    return listado->estado == estado;
}

static BOOL estado_texto(const listado_t *listado, const void *texto)
{
    if (!comprueba(listado))
        return FALSO;
    ASERTO_TEXTO(listado->estado != VELKLIST_TABLA, "listado->estado != TABLA");
    ASERTO_PUNTERO(texto);
    return listado->estado != VELKLIST_TABLA && texto != NULL;
}

static BOOL estado_tabla(const listado_t *listado)
{
    return en_estado(listado, VELKLIST_TABLA) && listado->lineas_de_tabla != NULL;
}

static void limpia_tabla(listado_t *listado)
{
    listado->total_filas = listado->total_columnas = 0;
    listado->filas_cabecera = listado->filas_tabla = listado->filas_pie = 0;
    listado->cols_cabecera = listado->columnas_tabla = listado->cols_pie = 0;
    listado->max_fila = listado->max_columna = 0;
    listado->justif = 0;
    listado->num_agrupaciones = 0;
    delete listado->lineas_de_tabla;
    listado->lineas_de_tabla = NULL;
}

static void sube_fila(listado_t *listado, unsigned fila)
{
    if (fila > listado->max_fila)
        listado->max_fila = (uint16_t)fila;
}

static void sube_columna(listado_t *listado, unsigned columna)
{
    if (columna > listado->max_columna)
        listado->max_columna = (uint16_t)columna;
}

// ---------------------------------------------------------------------------
// Escapes and letters
// ---------------------------------------------------------------------------

BOOL vlist_escape(int32_t tipo, BOOL inicio, char buf[4])
{
    if (tipo < 1 || tipo > VELKLIST_TITULO) {
        ERROR_INTERNO();
        buf[0] = '\0';
        return FALSO;
    }
    buf[0] = (char)VELKLIST_ESCAPE;
    buf[1] = inicio ? 'C' : 'F';
    buf[2] = s_letras_seccion[tipo];
    buf[3] = '\0';
    return CIERTO;
}

char vlist_letra_justif(int32_t justif)
{
    switch (justif) {
    case VELKLIST_IZQUIERDA: return 'I';
    case VELKLIST_CENTRO: return 'C';
    case VELKLIST_DERECHA: return 'D';
    case VELKLIST_PUNTO: return 'P';
    default: ERROR_INTERNO(); return 'I';
    }
}

// ---------------------------------------------------------------------------
// The listing
// ---------------------------------------------------------------------------

listado_t *vlist_abre_listado(const char *nombre, int16_t compresion)
{
    ASERTO_PUNTERO(nombre);
    if (nombre == NULL)
        return NULL;
    listado_t *listado = (listado_t *)mem_calloc(1, sizeof(listado_t));
    listado->file = lc_fopen(nombre, "wb", MODULO_FUENTE, __LINE__);
    listado->estado = VELKLIST_NINGUNO;
    switch (compresion) {
    case VELKLIST_NO_COMPRIMIDO: escribe_cruda(listado, "NO COMPRIMIDO"); break;
    case VELKLIST_COMPRIMIDO: escribe_cruda(listado, "COMPRIMIDO"); break;
    case VELKLIST_COMPRIMIDO_SEGUN_ANCHO: escribe_cruda(listado, "COMPRIMIDO SEGUN ANCHO"); break;
    default: ERROR_INTERNO(); break;
    }
    return listado;
}

void vlist_cierra_listado(listado_t *listado)
{
    if (!comprueba(listado))
        return;
    ASERTO_TEXTO(listado->estado == VELKLIST_NINGUNO, "listado->estado == NINGUNO");
    if (listado->file != NULL)
        lc_fclose(listado->file);
    limpia_tabla(listado);
    mem_free(listado);
}

// ---------------------------------------------------------------------------
// Page header, footer, page break, blocks
// ---------------------------------------------------------------------------

static void seccion_j(listado_t *listado, int32_t justif, const std::string &texto)
{
    escribe_escape(listado, VELKLIST_JUSTIF, CIERTO);
    escribe(listado, linea_justif(justif));
    escribe(listado, texto);
    escribe_escape(listado, VELKLIST_JUSTIF, FALSO);
}

static void seccion_2(listado_t *listado, const std::string &izda, const std::string &dcha)
{
    escribe_escape(listado, VELKLIST_IZDA_DCHA, CIERTO);
    escribe(listado, linea_justif(VELKLIST_IZQUIERDA));
    escribe(listado, izda);
    escribe(listado, linea_justif(VELKLIST_DERECHA));
    escribe(listado, dcha);
    escribe_escape(listado, VELKLIST_IZDA_DCHA, FALSO);
}

static std::string texto_entorno(uint16_t n)
{
    char *t = msg_copia_texto_entorno(n, 0);
    std::string s = t != NULL ? t : "";
    if (t != NULL)
        msg_libera_copia(t);
    return s;
}

void vlist_cabecera(listado_t *listado, const char *titulo, const char *etiqueta_obra, const char *obra,
                    const char *obra2, BOOL solo_primera)
{
    if (!en_estado(listado, VELKLIST_NINGUNO))
        return;
    ASERTO_PUNTERO(titulo);
    if (titulo == NULL)
        return;
    escribe_escape(listado, VELKLIST_CABECERA, CIERTO);
    listado->estado = VELKLIST_CABECERA;
    escribe(listado, solo_primera ? "CIERTO" : "FALSO");
    seccion_j(listado, VELKLIST_CENTRO, una_linea(expande(titulo).c_str()));

    std::string fecha = texto_entorno(TEXTO_CATALOGO_FECHA) + ":";
    if (getenv("VELKTEST") == NULL) {
        char *hoy = NULL;
        tiempo_fecha_hora(&hoy, NULL);
        if (hoy != NULL) {
            fecha += hoy;
            cad_libera(hoy);
        }
    }

    std::string obra_texto;
    size_t longitud_etiqueta;
    if (obra != NULL && obra[0] != '\0') {
        std::string etiqueta = etiqueta_obra != NULL ? expande(etiqueta_obra) : texto_entorno(TEXTO_CATALOGO_OBRA);
        etiqueta += ":";
        longitud_etiqueta = etiqueta.size();
        obra_texto = etiqueta + expande(obra);
    } else {
        obra_texto = " ";
        longitud_etiqueta = 1;
        ASERTO(obra2 == NULL || obra2[0] == '\0');
    }
    seccion_2(listado, una_linea(obra_texto.c_str()), una_linea(fecha.c_str()));
    if (obra != NULL && obra[0] != '\0' && obra2 != NULL && obra2[0] != '\0')
        seccion_j(listado, VELKLIST_IZQUIERDA,
                  una_linea((std::string(longitud_etiqueta, ' ') + expande(obra2)).c_str()));

    escribe_escape(listado, VELKLIST_CABECERA, FALSO);
    listado->estado = VELKLIST_NINGUNO;
}

// A section that holds lines opens from no section and closes back to none.
static BOOL abre_seccion(listado_t *listado, int32_t tipo)
{
    if (!en_estado(listado, VELKLIST_NINGUNO))
        return FALSO;
    escribe_escape(listado, tipo, CIERTO);
    listado->estado = tipo;
    return CIERTO;
}

static void cierra_seccion(listado_t *listado, int32_t tipo)
{
    if (!en_estado(listado, tipo))
        return;
    escribe_escape(listado, tipo, FALSO);
    listado->estado = VELKLIST_NINGUNO;
}

void vlist_inicia_cabecera(listado_t *listado) { abre_seccion(listado, VELKLIST_CABECERA); }
void vlist_termina_cabecera(listado_t *listado) { cierra_seccion(listado, VELKLIST_CABECERA); }
void vlist_inicia_pie(listado_t *listado) { abre_seccion(listado, VELKLIST_PIE); }
void vlist_termina_pie(listado_t *listado) { cierra_seccion(listado, VELKLIST_PIE); }

void vlist_pie_vacio(listado_t *listado)
{
    if (!en_estado(listado, VELKLIST_NINGUNO))
        return;
    escribe_escape(listado, VELKLIST_PIE, CIERTO);
    escribe_escape(listado, VELKLIST_PIE, FALSO);
}

void vlist_salto_pagina(listado_t *listado)
{
    if (!en_estado(listado, VELKLIST_NINGUNO))
        return;
    escribe_escape(listado, VELKLIST_SALTO, CIERTO);
}

void vlist_inicia_bloque(listado_t *listado)
{
    if (abre_seccion(listado, VELKLIST_BLOQUE))
        escribe(listado, linea_cuenta(0));
}

void vlist_inicia_bloque_filas(listado_t *listado, uint16_t filas)
{
    if (!en_estado(listado, VELKLIST_NINGUNO))
        return;
    ASERTO(filas > 0);
    abre_seccion(listado, VELKLIST_BLOQUE);
    escribe(listado, linea_cuenta(filas > 0 ? filas : 1));
}

void vlist_termina_bloque(listado_t *listado) { cierra_seccion(listado, VELKLIST_BLOQUE); }

// ---------------------------------------------------------------------------
// Text
// ---------------------------------------------------------------------------

void vlist_escribe_linea(listado_t *listado, const char *texto)
{
    if (!estado_texto(listado, texto))
        return;
    escribe_plana(listado, expande(texto));
}

void vlist_vprintf(listado_t *listado, const char *formato, va_list args)
{
    if (!estado_texto(listado, formato))
        return;
    escribe_plana(listado, formatea(formato, args, VELKLIST_TAM_BUFFER));
}

void vlist_printf(listado_t *listado, const char *formato, ...)
{
    va_list args;
    va_start(args, formato);
    vlist_vprintf(listado, formato, args);
    va_end(args);
}

static BOOL justif_de_texto(int32_t justif)
{
    ASERTO(justif >= VELKLIST_IZQUIERDA && justif <= VELKLIST_DERECHA);
    return justif >= VELKLIST_IZQUIERDA && justif <= VELKLIST_DERECHA;
}

void vlist_linea_justificada(listado_t *listado, int32_t justif, const char *texto)
{
    if (!estado_texto(listado, texto) || !justif_de_texto(justif))
        return;
    seccion_j(listado, justif, una_linea(expande(texto).c_str()));
}

void vlist_linea_subrayada(listado_t *listado, int32_t justif, const char *texto)
{
    if (!estado_texto(listado, texto) || !justif_de_texto(justif))
        return;
    escribe_escape(listado, VELKLIST_SUBRAYADO, CIERTO);
    seccion_j(listado, justif, una_linea(expande(texto).c_str()));
    escribe_escape(listado, VELKLIST_SUBRAYADO, FALSO);
}

void vlist_textos_izda_dcha(listado_t *listado, const char *izda, const char *dcha)
{
    if (!comprueba(listado))
        return;
    ASERTO_TEXTO(listado->estado != VELKLIST_TABLA, "listado->estado != TABLA");
    if (listado->estado == VELKLIST_TABLA)
        return;
    const bool hay_izda = izda != NULL && izda[0] != '\0';
    const bool hay_dcha = dcha != NULL && dcha[0] != '\0';
    if (hay_izda && hay_dcha)
        seccion_2(listado, una_linea(expande(izda).c_str()), una_linea(expande(dcha).c_str()));
    else if (hay_izda)
        escribe(listado, una_linea(expande(izda).c_str()));
    else if (hay_dcha)
        seccion_j(listado, VELKLIST_DERECHA, una_linea(expande(dcha).c_str()));
}

void vlist_dos_textos(listado_t *listado, const char *texto, const char *texto2)
{
    if (!estado_texto(listado, texto))
        return;
    ASERTO_PUNTERO(texto2);
    if (texto2 == NULL)
        return;
    if (texto[0] == '\0' && texto2[0] == '\0')
        return;
    escribe_escape(listado, VELKLIST_DOS_TEXTOS, CIERTO);
    escribe(listado, una_linea(expande(texto).c_str()));
    escribe(listado, una_linea(expande(texto2).c_str()));
    escribe_escape(listado, VELKLIST_DOS_TEXTOS, FALSO);
}

void vlist_recuadro(listado_t *listado, const char *const *textos, uint16_t num, BOOL ancho_completo)
{
    if (!estado_texto(listado, textos))
        return;
    ASERTO(num > 0);
    if (num == 0)
        return;
    escribe_escape(listado, VELKLIST_RECUADRO, CIERTO);
    escribe(listado, ancho_completo ? "CIERTO" : "FALSO");
    for (uint16_t i = 0; i < num; i++) {
        ASERTO_PUNTERO(textos[i]);
        escribe(listado, una_linea(textos[i]));
    }
    escribe_escape(listado, VELKLIST_RECUADRO, FALSO);
}

void vlist_puntos(listado_t *listado, const array_t *cadenas)
{
    if (!estado_texto(listado, cadenas))
        return;
    const uint32_t n = arr_GetNumElementos(cadenas);
    ASERTO(n > 0);
    if (n == 0)
        return;
    escribe_escape(listado, VELKLIST_PUNTOS, CIERTO);
    for (uint32_t i = 0; i < n; i++)
        escribe(listado, una_linea(arr_GetCADENA(cadenas, i)));
    escribe_escape(listado, VELKLIST_PUNTOS, FALSO);
}

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------

void vlist_inicia_tabla(listado_t *listado, int32_t justif, uint16_t filas_cabecera, uint16_t filas_pie,
                        uint16_t cols_cabecera, uint16_t cols_pie)
{
    if (!comprueba(listado))
        return;
    ASERTO_TEXTO(listado->estado == VELKLIST_NINGUNO || listado->estado == VELKLIST_BLOQUE,
                 "listado->estado == NINGUNO || listado->estado == BLOQUE");
    if (listado->estado != VELKLIST_NINGUNO && listado->estado != VELKLIST_BLOQUE)
        return;
    ASERTO(listado->lineas_de_tabla == NULL);
    if (!justif_de_texto(justif))
        justif = VELKLIST_IZQUIERDA;
    const BOOL en_bloque = listado->estado == VELKLIST_BLOQUE;
    limpia_tabla(listado);
    listado->tabla_en_bloque = en_bloque;
    listado->justif = justif;
    listado->filas_cabecera = filas_cabecera;
    listado->filas_pie = filas_pie;
    listado->cols_cabecera = cols_cabecera;
    listado->cols_pie = cols_pie;
    listado->lineas_de_tabla = new vlist_registros_t;
    listado->estado = VELKLIST_TABLA;
}

// Checks of a grouping's columns; FALSO when it cannot be written.
static BOOL columnas_agrupacion(uint16_t col_inicial, uint16_t col_final)
{
    ASERTO(col_inicial < col_final);
    return col_inicial < col_final;
}

static void agrupacion_titulada(listado_t *listado, char letra, const char *titulo, int32_t justif,
                                uint16_t fila, uint16_t col_inicial, uint16_t col_final)
{
    escribe_letra(listado, letra);
    escribe(listado, texto_tabla(expande(titulo).c_str()));
    escribe_letra(listado, vlist_letra_justif(justif));
    escribe_numero(listado, fila);
    escribe_numero(listado, col_inicial);
    escribe_numero(listado, col_final);
}

int16_t vlist_agrupacion_columnas(listado_t *listado, const char *titulo, int32_t justif, uint16_t fila,
                                  uint16_t col_inicial, uint16_t col_final, int16_t *indice)
{
    if (indice != NULL)
        *indice = -1;
    if (!estado_tabla(listado))
        return -1;
    ASERTO_PUNTERO(titulo);
    if (titulo == NULL || !justif_de_texto(justif) || !columnas_agrupacion(col_inicial, col_final))
        return -1;
    agrupacion_titulada(listado, 'A', titulo, justif, fila, col_inicial, col_final);
    const int16_t n = listado->num_agrupaciones++;
    if (indice != NULL)
        *indice = n;
    return n;
}

void vlist_agrupacion_partible(listado_t *listado, const char *titulo, int32_t justif, uint16_t fila,
                               uint16_t col_inicial, uint16_t col_final)
{
    if (!estado_tabla(listado))
        return;
    ASERTO_PUNTERO(titulo);
    if (titulo == NULL || !justif_de_texto(justif) || !columnas_agrupacion(col_inicial, col_final))
        return;
    agrupacion_titulada(listado, 'P', titulo, justif, fila, col_inicial, col_final);
    listado->num_agrupaciones++;
}

int16_t vlist_agrupacion_sin_titulo(listado_t *listado, uint16_t col_inicial, uint16_t col_final, int16_t *indice)
{
    if (indice != NULL)
        *indice = -1;
    if (!estado_tabla(listado) || !columnas_agrupacion(col_inicial, col_final))
        return -1;
    escribe(listado, "S");
    escribe_numero(listado, col_inicial);
    escribe_numero(listado, col_final);
    const int16_t n = listado->num_agrupaciones++;
    if (indice != NULL)
        *indice = n;
    return n;
}

void vlist_celda_agrupacion(listado_t *listado, int16_t indice, int32_t justif, uint16_t fila, uint16_t linea,
                            const char *texto)
{
    if (!estado_tabla(listado))
        return;
    ASERTO_PUNTERO(texto);
    ASERTO(indice >= 0 && indice < listado->num_agrupaciones);
    if (texto == NULL || !justif_de_texto(justif) || indice < 0 || indice >= listado->num_agrupaciones)
        return;
    escribe(listado, "G");
    escribe(listado, texto_tabla(expande(texto).c_str()));
    escribe_letra(listado, vlist_letra_justif(justif));
    escribe_numero(listado, fila);
    escribe_numero(listado, linea);
    escribe_numero(listado, indice);
    sube_fila(listado, fila);
}

static void celda(listado_t *listado, char letra, int32_t justif, uint16_t fila, uint16_t columna, uint16_t linea,
                  const char *valor)
{
    escribe_letra(listado, letra);
    escribe_letra(listado, vlist_letra_justif(justif));
    escribe_numero(listado, fila);
    escribe_numero(listado, columna);
    escribe_numero(listado, linea);
    escribe(listado, valor, strlen(valor));
    sube_fila(listado, fila);
    sube_columna(listado, columna);
}

void vlist_celda_texto(listado_t *listado, int32_t justif, uint16_t fila, uint16_t columna, uint16_t linea,
                       const char *texto)
{
    if (!estado_tabla(listado))
        return;
    ASERTO_PUNTERO(texto);
    if (texto == NULL || !justif_de_texto(justif) || texto[0] == '\0')
        return;
    std::string t = texto_tabla(expande(texto).c_str());
    if (t.empty())
        return;
    celda(listado, 'T', justif, fila, columna, linea, t.c_str());
}

void vlist_celda_numero(listado_t *listado, int32_t justif, uint16_t fila, uint16_t columna, uint16_t linea,
                        double valor, int16_t decimales)
{
    if (!estado_tabla(listado))
        return;
    ASERTO(justif >= VELKLIST_IZQUIERDA && justif <= VELKLIST_PUNTO);
    if (justif < VELKLIST_IZQUIERDA || justif > VELKLIST_PUNTO)
        return;
    ASERTO(decimales >= 0 && decimales <= 20);
    if (decimales < 0)
        decimales = 0;
    if (decimales > 20)
        decimales = 20;
    char buf[VELKLIST_TAM_TEXTO];
    int n = snprintf(buf, sizeof buf, "%.*lf", (int)decimales, valor);
    if (n < 0 || (size_t)n >= sizeof buf) {
        ASERTO_TEXTO(n >= 0 && (size_t)n < sizeof buf, "strlen(numero) < 1024");
        buf[sizeof buf - 1] = '\0';
    }
    celda(listado, 'N', justif, fila, columna, linea, buf);
}

void vlist_celda_printf(listado_t *listado, int32_t justif, uint16_t fila, uint16_t columna, uint16_t linea,
                        const char *formato, ...)
{
    if (!estado_tabla(listado))
        return;
    ASERTO_PUNTERO(formato);
    if (formato == NULL)
        return;
    va_list args;
    va_start(args, formato);
    std::string t = formatea(formato, args, VELKLIST_TAM_BUFFER);
    va_end(args);
    vlist_celda_texto(listado, justif, fila, columna, linea, t.c_str());
}

// Writes the joined lines; returns their number.
static uint16_t une_referencias(listado_t *listado, int32_t justif, uint16_t fila, uint16_t columna,
                                uint16_t linea, const std::string *piezas, size_t num, const std::string &sep,
                                uint16_t ancho)
{
    if (num == 0)
        return 0;
    uint16_t lineas = 0;
    auto escribe_actual = [&](std::string &actual) {
        cad_quita_blancos_finales(&actual[0]);
        actual.resize(strlen(actual.c_str()));
        vlist_celda_texto(listado, justif, fila, columna, (uint16_t)(linea + lineas), actual.c_str());
        lineas++;
    };
    std::string actual = piezas[0];
    for (size_t i = 1; i < num; i++) {
        if (actual.size() + sep.size() + piezas[i].size() < ancho) {
            actual += sep;
            actual += piezas[i];
        } else {
            actual += sep;
            escribe_actual(actual);
            actual = piezas[i];
        }
    }
    escribe_actual(actual);
    return lineas;
}

uint16_t vlist_celda_referencias(listado_t *listado, int32_t justif, uint16_t fila, uint16_t columna,
                                 uint16_t linea, const array_t *cadenas, const char *separador, uint16_t ancho,
                                 uint16_t *num_lineas)
{
    if (num_lineas != NULL)
        *num_lineas = 0;
    if (!estado_tabla(listado))
        return 0;
    ASERTO_PUNTERO(cadenas);
    ASERTO_PUNTERO(separador);
    if (cadenas == NULL || separador == NULL)
        return 0;
    const uint32_t n = arr_GetNumElementos(cadenas);
    ASERTO(n > 0);
    std::string *piezas = new std::string[n > 0 ? n : 1];
    for (uint32_t i = 0; i < n; i++) {
        const char *c = arr_GetCADENA(cadenas, i);
        piezas[i] = c != NULL ? c : "";
    }
    uint16_t lineas = une_referencias(listado, justif, fila, columna, linea, piezas, n, separador, ancho);
    delete[] piezas;
    if (num_lineas != NULL)
        *num_lineas = lineas;
    return lineas;
}

uint16_t vlist_celda_texto_partido(listado_t *listado, int32_t justif, uint16_t fila, uint16_t columna,
                                   uint16_t linea, const char *texto, uint16_t ancho)
{
    if (!estado_tabla(listado))
        return 0;
    ASERTO_PUNTERO(texto);
    ASERTO(ancho > 0);
    if (texto == NULL || ancho == 0 || texto[0] == '\0')
        return 0;
    std::string t = expande(texto);
    for (char &c : t)
        if (c == '\t')
            c = ' ';
    array_t *entrada = arr_Crear(0, elem_CADENA, 0);
    size_t inicio = 0;
    for (;;) {
        size_t fin = t.find('\n', inicio);
        std::string trozo = t.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
        if (!trozo.empty() && trozo.back() == '\r')
            trozo.pop_back();
        if (!trozo.empty() && (unsigned char)trozo[0] == VELKLIST_ESCAPE)
            trozo[0] = ' ';
        arr_AnyadirCADENA(entrada, trozo.c_str());
        if (fin == std::string::npos)
            break;
        inicio = fin + 1;
    }
    array_t *salida = arr_Crear(0, elem_CADENA, 0);
    uint16_t lineas = 0;
    if (!cad_es_cadena_en_blanco(t.c_str())) {
        flist_formatea(entrada, salida, FORMLIST_SIN_PAGINAS, ancho, FORMLIST_IMPRESORA, NULL);
        const uint32_t n = arr_GetNumElementos(salida);
        if (n > 0) {
            std::string *piezas = new std::string[n];
            for (uint32_t i = 0; i < n; i++) {
                const char *c = arr_GetCADENA(salida, i);
                piezas[i] = c != NULL ? c : "";
            }
            lineas = une_referencias(listado, justif, fila, columna, linea, piezas, n, "", ancho);
            delete[] piezas;
        }
    }
    arr_Destruir(entrada);
    arr_Destruir(salida);
    return lineas;
}

void vlist_linea_horizontal(listado_t *listado, uint16_t fila, uint16_t col_inicial, uint16_t col_final)
{
    if (!estado_tabla(listado))
        return;
    ASERTO(col_inicial < col_final);
    if (col_inicial >= col_final)
        return;
    escribe(listado, "H");
    escribe_numero(listado, fila);
    escribe_numero(listado, col_inicial);
    escribe_numero(listado, col_final);
    if (fila > 0)
        sube_fila(listado, fila - 1u);
    sube_columna(listado, col_final - 1u);
}

void vlist_linea_horizontal_completa(listado_t *listado, uint16_t fila)
{
    if (!estado_tabla(listado))
        return;
    escribe(listado, "HC");
    escribe_numero(listado, fila);
    if (fila > 0)
        sube_fila(listado, fila - 1u);
}

void vlist_linea_vertical(listado_t *listado, uint16_t columna, uint16_t fila_inicial, uint16_t fila_final)
{
    if (!estado_tabla(listado))
        return;
    ASERTO(fila_inicial < fila_final);
    if (fila_inicial >= fila_final)
        return;
    escribe(listado, "V");
    escribe_numero(listado, columna);
    escribe_numero(listado, fila_inicial);
    escribe_numero(listado, fila_final);
    sube_fila(listado, fila_final - 1u);
    if (columna > 0)
        sube_columna(listado, columna - 1u);
}

void vlist_linea_vertical_completa(listado_t *listado, uint16_t columna)
{
    if (!estado_tabla(listado))
        return;
    escribe(listado, "VC");
    escribe_numero(listado, columna);
    if (columna > 0)
        sube_columna(listado, columna - 1u);
}

void vlist_recuadro_tabla(listado_t *listado)
{
    if (!estado_tabla(listado))
        return;
    escribe(listado, "R");
}

void vlist_marca_filas(listado_t *listado, uint16_t inicio)
{
    if (!estado_tabla(listado))
        return;
    escribe(listado, "F");
    escribe(listado, inicio != 0 ? "1" : "0");
}

void vlist_marca_columnas(listado_t *listado, uint16_t inicio)
{
    if (!estado_tabla(listado))
        return;
    escribe(listado, "C");
    escribe(listado, inicio != 0 ? "1" : "0");
}

void vlist_marca_fila_y_columna(listado_t *listado, uint16_t inicio)
{
    vlist_marca_filas(listado, inicio);
    vlist_marca_columnas(listado, inicio);
}

void vlist_tabla_linea_printf(listado_t *listado, const char *formato, ...)
{
    if (!estado_tabla(listado))
        return;
    ASERTO_PUNTERO(formato);
    if (formato == NULL)
        return;
    va_list args;
    va_start(args, formato);
    std::string t = formatea(formato, args, VELKLIST_TAM_TITULO);
    va_end(args);
    escribe_escape_tabla(listado, VELKLIST_TITULO, CIERTO);
    escribe(listado, texto_tabla(t.c_str(), VELKLIST_TAM_TITULO));
    escribe_escape_tabla(listado, VELKLIST_TITULO, FALSO);
}

void vlist_termina_tabla(listado_t *listado)
{
    if (!estado_tabla(listado))
        return;
    const unsigned cabecera_pie_filas = (uint16_t)(listado->filas_cabecera + listado->filas_pie);
    const unsigned cabecera_pie_cols = (uint16_t)(listado->cols_cabecera + listado->cols_pie);
    ASERTO(listado->max_fila >= cabecera_pie_filas);
    ASERTO(listado->max_columna >= cabecera_pie_cols);
    listado->filas_tabla = (uint16_t)(listado->max_fila - listado->filas_cabecera - listado->filas_pie + 1);
    listado->columnas_tabla = (uint16_t)(listado->max_columna - listado->cols_cabecera - listado->cols_pie + 1);
    if (listado->max_fila < cabecera_pie_filas)
        listado->filas_tabla = 0;
    if (listado->max_columna < cabecera_pie_cols)
        listado->columnas_tabla = 0;
    ASERTO(listado->filas_tabla > 0);
    ASERTO(listado->columnas_tabla > 0);
    listado->total_filas = (int16_t)(listado->max_fila + 1);
    listado->total_columnas = (int16_t)(listado->max_columna + 1);

    vlist_registros_t *registros = listado->lineas_de_tabla;
    listado->lineas_de_tabla = NULL;
    listado->estado = listado->tabla_en_bloque ? VELKLIST_BLOQUE : VELKLIST_NINGUNO;

    escribe_escape(listado, VELKLIST_TABLA, CIERTO);
    escribe(listado, linea_justif(listado->justif));
    escribe(listado, linea_cuenta(listado->filas_cabecera));
    escribe(listado, linea_cuenta(listado->filas_tabla));
    escribe(listado, linea_cuenta(listado->filas_pie));
    escribe(listado, linea_cuenta(listado->cols_cabecera));
    escribe(listado, linea_cuenta(listado->columnas_tabla));
    escribe(listado, linea_cuenta(listado->cols_pie));
    escribe_registros(listado, registros);
    escribe_escape(listado, VELKLIST_TABLA, FALSO);
    delete registros;
    listado->tabla_en_bloque = FALSO;
    limpia_tabla(listado);
}
