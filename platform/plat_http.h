// plat_http.h - one HTTP or HTTPS GET of a URL.
//
// The body goes to the caller's sink as it arrives; the answer carries the
// status and the length the server gave.  The transfer is bounded in body
// size and in time; a redirect is never followed (its status is the
// answer).  Proxies are the system's (the http_proxy, https_proxy and
// no_proxy variables of the environment).  After a 401 or 407 the caller's
// credential question is asked and, when it gives a user and password, the
// request is sent again with them; the credentials are handed to the
// request alone and never written anywhere.  A server gets them as Basic
// credentials with the retry (no probe first); a proxy in the method it asks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

typedef enum {
    PLAT_HTTP_BIEN = 0,      // status 200-299 and the whole body
    PLAT_HTTP_URL,           // not an http:// or https:// URL
    PLAT_HTTP_CONEXION,      // no connection, or the request could not be sent
    PLAT_HTTP_ESTADO,        // an answer outside 200-299 (resp.estado holds it)
    PLAT_HTTP_LECTURA,       // the body broke off, fell short of its length, or timed out
    PLAT_HTTP_DEMASIADO,     // the body passed the size bound
    PLAT_HTTP_SUMIDERO       // the caller's sink refused the bytes
} plat_http_t;

// Receives each piece of the body; false stops the transfer.
typedef bool (*plat_http_sumidero)(void *ctx, const uint8_t *datos, size_t n);
// Asked after a 401 (proxy false) or 407 (proxy true): true and the two
// strings filled to send the request again, false to give up.
typedef bool (*plat_http_credenciales)(void *ctx, int estado, bool proxy, std::string *usuario, std::string *clave);

struct plat_http_peticion {
    const char *agente = "VELK";             // User-Agent
    const char *cabeceras = nullptr;         // extra lines "Name: value\r\n...", or none
    uint64_t tam_max = 256ull << 20;         // body bound in bytes
    long tiempo_max_s = 300;                 // whole transfer
    long tiempo_conexion_s = 30;
    plat_http_sumidero sumidero = nullptr;
    void *ctx_sumidero = nullptr;
    plat_http_credenciales credenciales = nullptr;
    void *ctx_credenciales = nullptr;
    int max_reintentos = 3;                  // credential questions per request
};

struct plat_http_respuesta {
    int estado = 0;              // last HTTP status, 0 when none arrived
    int64_t largo = -1;          // Content-Length of the last answer, -1 when not given
    uint64_t recibidos = 0;      // body bytes handed to the sink
    int peticiones = 0;          // requests sent
    std::string error;           // a short cause, never a credential
};

// CIERTO form check: "http://" or "https://" followed by a host.
bool plat_http_url_valida(const char *url);
plat_http_t plat_http_get(const char *url, const plat_http_peticion &pet, plat_http_respuesta *resp);
