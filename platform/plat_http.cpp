// plat_http.cpp - the GET of plat_http.h on libcurl.
#include "plat_http.h"

#include <curl/curl.h>

#include <cstring>
#include <mutex>

namespace {

// Runs a GET on one libcurl handle and sorts the outcome into a plat_http_t. During
// curl_easy_perform, cabecera reads the status line and sets descarta, and escribe then drops the
// body or hands it to the sink. Both share one Transferencia, whose flags the loop in
// plat_http_get reads afterwards. A 401 or 407 may lead to another pass over the same handle with
// the caller's credentials, so that state is reset before each send.
std::once_flag g_inicio;

struct Transferencia {
    const plat_http_peticion *pet;
    uint64_t recibidos = 0;
    bool demasiado = false;
    bool rechazado = false;
    bool descarta = false;   // the body of a 401/407 answer is not the caller's
};

// Returning a count other than total makes libcurl stop with CURLE_WRITE_ERROR; demasiado and
// rechazado record which of the two causes it was.
size_t escribe(char *p, size_t tam, size_t n, void *ctx)
{
    Transferencia *t = static_cast<Transferencia *>(ctx);
    size_t total = tam * n;
    if (t->descarta) return total;
    // The bound is checked before the sink sees the piece: with tam_max 100 and 90 bytes received,
    // a piece of 20 is refused whole and the count stays at 90.
    if (t->recibidos + total > t->pet->tam_max) {
        t->demasiado = true;
        return 0;
    }
    if (t->pet->sumidero && !t->pet->sumidero(t->pet->ctx_sumidero, reinterpret_cast<const uint8_t *>(p), total)) {
        t->rechazado = true;
        return 0;
    }
    t->recibidos += total;
    return total;
}

// Decides, once the status line and headers are in, whether the body is
// the caller's: a 401/407 body is dropped when the question will be asked.
size_t cabecera(char *p, size_t tam, size_t n, void *ctx)
{
    Transferencia *t = static_cast<Transferencia *>(ctx);
    size_t total = tam * n;
    if (total >= 12 && strncmp(p, "HTTP/", 5) == 0) {
        const char *sp = static_cast<const char *>(memchr(p, ' ', total));
        if (sp && sp + 4 <= p + total) {
            int estado = (sp[1] - '0') * 100 + (sp[2] - '0') * 10 + (sp[3] - '0');
            // True for all statuses outside 200-299, not just 401 and 407, so a 404 page does not
            // reach the sink. Each new status line sets it afresh: a 100 followed by a 200 ends
            // with descarta false.
            t->descarta = (estado < 200 || estado > 299);
        }
    }
    return total;
}

void borra(std::string *s)
{
    if (!s->empty()) {
        // volatile keeps the compiler from dropping these writes as dead just before the string is
        // cleared.
        volatile char *c = &(*s)[0];
        for (size_t i = 0; i < s->size(); i++) c[i] = 0;
    }
    s->clear();
}

} // namespace

bool plat_http_url_valida(const char *url)
{
    if (!url) return false;
    size_t n;
    if (strncmp(url, "http://", 7) == 0) n = 7;
    else if (strncmp(url, "https://", 8) == 0) n = 8;
    else return false;
    return url[n] != '\0' && url[n] != '/' && strpbrk(url, " \t\r\n") == nullptr;
}

plat_http_t plat_http_get(const char *url, const plat_http_peticion &pet, plat_http_respuesta *resp)
{
    plat_http_respuesta vacia;
    plat_http_respuesta &r = resp ? *resp : vacia;
    r = plat_http_respuesta();
    if (!plat_http_url_valida(url)) {
        r.error = "URL";
        return PLAT_HTTP_URL;
    }
    std::call_once(g_inicio, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL *c = curl_easy_init();
    if (!c) {
        r.error = "curl_easy_init";
        return PLAT_HTTP_CONEXION;
    }
    struct curl_slist *lista = nullptr;
    if (pet.cabeceras) {
        std::string todas(pet.cabeceras);
        size_t i = 0;
        while (i < todas.size()) {
            // For "A: 1\r\nB: 2" the first line ends at 4 and the next starts at 6; empty lines,
            // where f equals i, are skipped.
            size_t f = todas.find("\r\n", i);
            if (f == std::string::npos) f = todas.size();
            if (f > i) lista = curl_slist_append(lista, todas.substr(i, f - i).c_str());
            i = f + 2;
        }
    }
    Transferencia t;
    t.pet = &pet;
    curl_easy_setopt(c, CURLOPT_URL, url);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_USERAGENT, pet.agente ? pet.agente : "VELK");
    if (lista) curl_easy_setopt(c, CURLOPT_HTTPHEADER, lista);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, pet.tiempo_conexion_s);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, pet.tiempo_max_s);
    // Lets libcurl refuse a body whose announced length is over the bound before it is read;
    // escribe covers answers that give no length.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(pet.tam_max));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, escribe);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, cabecera);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(c, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
    curl_easy_setopt(c, CURLOPT_PROXYAUTH, static_cast<long>(CURLAUTH_ANY));

    std::string usuario, clave;
    plat_http_t fin = PLAT_HTTP_CONEXION;
    for (int intento = 0;; intento++) {
        t.recibidos = 0;
        t.demasiado = t.rechazado = t.descarta = false;
        r.peticiones++;
        CURLcode e = curl_easy_perform(c);
        long estado = 0;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &estado);
        curl_off_t largo = -1;
        curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &largo);
        r.estado = static_cast<int>(estado);
        r.largo = largo;
        r.recibidos = t.recibidos;
        // With max_reintentos at 3 the question is asked up to three times, so up to four requests
        // go out; the fourth refusal falls through to the status case below.
        if ((estado == 401 || estado == 407) && pet.credenciales && intento < pet.max_reintentos) {
            bool proxy = estado == 407;
            borra(&usuario);
            borra(&clave);
            if (!pet.credenciales(pet.ctx_credenciales, r.estado, proxy, &usuario, &clave)) {
                fin = PLAT_HTTP_ESTADO;
                r.error = "credenciales";
                break;
            }
            // libcurl copies string options, so both strings can be wiped before the next
            // question.
            curl_easy_setopt(c, proxy ? CURLOPT_PROXYUSERNAME : CURLOPT_USERNAME, usuario.c_str());
            curl_easy_setopt(c, proxy ? CURLOPT_PROXYPASSWORD : CURLOPT_PASSWORD, clave.c_str());
            continue;
        }
        // The order of the tests matters: a stop made by escribe also shows as CURLE_WRITE_ERROR,
        // so its two flags are looked at before the curl code.
        if (t.demasiado || e == CURLE_FILESIZE_EXCEEDED) {
            fin = PLAT_HTTP_DEMASIADO;
            r.error = "body too large";
        } else if (t.rechazado) {
            fin = PLAT_HTTP_SUMIDERO;
            r.error = "sink";
        } else if (estado != 0 && (estado < 200 || estado > 299) && (e == CURLE_OK || e == CURLE_WRITE_ERROR)) {
            fin = PLAT_HTTP_ESTADO;
            r.error = "status";
        } else if (e == CURLE_UNSUPPORTED_PROTOCOL || e == CURLE_URL_MALFORMAT) {
            fin = PLAT_HTTP_URL;
            r.error = curl_easy_strerror(e);
        } else if (e == CURLE_COULDNT_CONNECT || e == CURLE_COULDNT_RESOLVE_HOST || e == CURLE_COULDNT_RESOLVE_PROXY ||
                   e == CURLE_SEND_ERROR || (estado == 0 && e != CURLE_OK)) {
            // Without a status nothing of the answer came, so a timeout here counts as a
            // connection failure; after a 200 the same timeout is PLAT_HTTP_LECTURA.
            fin = PLAT_HTTP_CONEXION;
            r.error = curl_easy_strerror(e);
        } else if (e != CURLE_OK) {
            fin = PLAT_HTTP_LECTURA;
            r.error = curl_easy_strerror(e);
        } else if (largo >= 0 && static_cast<uint64_t>(largo) != t.recibidos) {
            fin = PLAT_HTTP_LECTURA;
            r.error = "short body";
        } else {
            fin = PLAT_HTTP_BIEN;
        }
        break;
    }
    // the credentials leave memory with the request
    curl_easy_setopt(c, CURLOPT_USERNAME, nullptr);
    curl_easy_setopt(c, CURLOPT_PASSWORD, nullptr);
    borra(&usuario);
    borra(&clave);
    curl_slist_free_all(lista);
    curl_easy_cleanup(c);
    return fin;
}
